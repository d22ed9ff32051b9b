#pragma once
// The publisher's side of the demo world, served over the HTTP services: the
// version record, the server list and the login notice.

namespace peers {
class HttpServices;
}

namespace devserver {

struct DevServerOptions;

// Sets the answers of the publisher's paths; the servers of the list all point
// at 127.0.0.1 and `options.gamePort`.
void servePublisher(peers::HttpServices& http, const DevServerOptions& options);

}  // namespace devserver
