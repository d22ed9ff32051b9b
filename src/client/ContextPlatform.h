#pragma once
// What the client context was given from outside (ClientPlatform) and the engine pieces it keeps
// over them, reached without the whole context: a feature file includes this header, not
// ClientContext.h, to read the clock, draw a random number or find the director. Each service the
// context holds is reached the same way, by `<service>Of(ctx)` declared in the service's own header
// (`uiToolsOf` in utils/UITools.h, `textsOf` in language/TextTables.h, ...); all are defined with the
// context (ContextAccess.cpp).

namespace engine {
class Director;
class LayoutCache;
class Resources;
struct WidgetContext;
}  // namespace engine

namespace platform {
class BackgroundTasks;
class DeviceInfoSource;
class HttpClient;
class NativeBridge;
class SettingsStore;
class SocketManager;
class SoundPlayer;
}  // namespace platform

namespace client {

class ClientContext;

engine::Director& directorOf(ClientContext& ctx);
engine::Resources& resourcesOf(ClientContext& ctx);
platform::SocketManager& socketsOf(ClientContext& ctx);
// Nullptr when the starter gave none.
platform::HttpClient* httpOf(ClientContext& ctx);
platform::SettingsStore* settingsOf(ClientContext& ctx);
platform::NativeBridge* bridgeOf(ClientContext& ctx);
platform::DeviceInfoSource* deviceOf(ClientContext& ctx);
platform::BackgroundTasks& tasksOf(ClientContext& ctx);
// The given settings store, or the context's in-memory one.
platform::SettingsStore& settingsStoreOf(ClientContext& ctx);
// The given sound player, or the context's silent one.
platform::SoundPlayer& soundPlayerOf(ClientContext& ctx);
// The game controller's clock, in seconds.
double clockSecondsOf(ClientContext& ctx);
// Random whole number from `low` to `high`, both included, from the context's one generator.
int randomIntOf(ClientContext& ctx, int low, int high);
// Seeds that generator.
void seedRandomOf(ClientContext& ctx, double seed);
// The director's resources and text metrics, as widgets take them.
engine::WidgetContext widgetContextOf(ClientContext& ctx);
// The parsed layout files every screen loads through.
engine::LayoutCache& layoutsOf(ClientContext& ctx);

}  // namespace client
