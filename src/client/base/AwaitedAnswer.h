#pragma once
// A request whose answer opens a window. The answer is acted on only while the
// request is outstanding and only on the connection the request went out on:
// an answer nobody asked for, a second answer to one request and a late answer
// of an earlier login (whose connection is gone) open nothing. A controller
// keeps one per such request, notes each request as it sends it, asks before
// acting on an answer and forgets what is outstanding at logout.

namespace client {

class ClientContext;

class AwaitedAnswer {
 public:
  // A request went out now, on the current game connection.
  void asked(ClientContext& ctx);
  // True for the answer to an outstanding request, which is then answered; false for any
  // other (none outstanding, or asked on another connection).
  bool answered(ClientContext& ctx);
  bool outstanding() const { return waiting_ > 0; }
  // Forgets every outstanding request.
  void forget() { waiting_ = 0; }

 private:
  int connection_ = -1;
  int waiting_ = 0;
};

}  // namespace client
