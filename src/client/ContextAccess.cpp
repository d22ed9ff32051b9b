// The `<service>Of(ctx)` accessors: what the context holds, for files that include only the
// header of the service they use (see ContextPlatform.h).

#include "client/ClientContext.h"
#include "client/ContextPlatform.h"
#include "client/base/Controller.h"
#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/common/AudioManager.h"
#include "client/config/Config.h"
#include "client/core/GameContrl.h"
#include "client/core/Runner.h"
#include "client/core/display/Display.h"
#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/ports/LoginPort.h"
#include "client/core/ports/RecordingAlerts.h"
#include "client/core/ports/RolePort.h"
#include "client/core/scene/MainScene.h"
#include "client/language/TextTables.h"
#include "client/utils/Message.h"
#include "client/utils/Notice.h"
#include "client/utils/UITools.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

// Plain forwarding, as in the whole group: nothing is cached or checked here, so when a service is
// created and how long it lives is decided by the context. A reference result leaves the caller no
// null to test.
ControllerRegistry& controllerRegistryOf(ClientContext& ctx) { return ctx.controllers(); }

engine::Director& directorOf(ClientContext& ctx) { return ctx.director(); }
engine::Resources& resourcesOf(ClientContext& ctx) { return ctx.resources(); }
platform::SocketManager& socketsOf(ClientContext& ctx) { return ctx.sockets(); }
// The pointer results must be tested before use. Entry skips its bridge steps on null, and the
// server-list fetcher asserts that there is an HTTP client before its first request.
platform::HttpClient* httpOf(ClientContext& ctx) { return ctx.http(); }
platform::SettingsStore* settingsOf(ClientContext& ctx) { return ctx.settings(); }
platform::NativeBridge* bridgeOf(ClientContext& ctx) { return ctx.bridge(); }
platform::DeviceInfoSource* deviceOf(ClientContext& ctx) { return ctx.device(); }
platform::BackgroundTasks& tasksOf(ClientContext& ctx) { return ctx.tasks(); }
// Use `settingsOf` instead where it matters whether a store was given: the first-run reset in
// Entry does nothing without one.
platform::SettingsStore& settingsStoreOf(ClientContext& ctx) { return ctx.settingsStore(); }
platform::SoundPlayer& soundPlayerOf(ClientContext& ctx) { return ctx.soundPlayer(); }
// The fraction is kept; a caller that wants whole seconds cuts it off itself, as `loadClientInfo`
// does.
double clockSecondsOf(ClientContext& ctx) { return ctx.clockSeconds(); }
int randomIntOf(ClientContext& ctx, int low, int high) { return ctx.randomInt(low, high); }
void seedRandomOf(ClientContext& ctx, double seed) { ctx.seedRandom(seed); }
// Returned by value, so this file needs the full WidgetContext type, which ContextPlatform.h only
// forward-declares.
engine::WidgetContext widgetContextOf(ClientContext& ctx) { return ctx.widgetContext(); }
engine::LayoutCache& layoutsOf(ClientContext& ctx) { return ctx.layouts(); }

// Hands out the live settings, not a copy: Entry writes the channel id and SDK type through this
// reference and the server-list address reads them later, so a fetch must come after the channel
// identity was read.
BuildSettings& buildOf(ClientContext& ctx) { return ctx.build(); }
ClientCfg& cfgOf(ClientContext& ctx) { return ctx.cfg(); }
ClientInfo& infoOf(ClientContext& ctx) { return ctx.info(); }
GlobalFlags& globalConfigOf(ClientContext& ctx) { return ctx.globalConfig(); }
config::Config& configOf(ClientContext& ctx) { return ctx.config(); }
TextTables& textsOf(ClientContext& ctx) { return ctx.texts(); }
// The one accessor here that takes a const context, for code that only reads texts.
const TextTables& textsToReadOf(const ClientContext& ctx) { return ctx.textsToRead(); }

Runner& runnerOf(ClientContext& ctx) { return ctx.runner(); }
EventSystem& globalEventsOf(ClientContext& ctx) { return ctx.globalEvents(); }
Display& displayOf(ClientContext& ctx) { return ctx.display(); }
MainScene& mainSceneOf(ClientContext& ctx) { return ctx.mainScene(); }
GameContrl& gameContrlOf(ClientContext& ctx) { return ctx.gameContrl(); }
GameNet& gameNetOf(ClientContext& ctx) { return ctx.gameNet(); }
ModulesManager& modulesOf(ClientContext& ctx) { return ctx.modules(); }

// Not to be confused with `alertOf` below, which returns a different type. The start and the
// server-list fetch show their dialogs through this port.
AlertService& alertsOf(ClientContext& ctx) { return ctx.alerts(); }
RecordingAlerts* recordedAlertsOf(ClientContext& ctx) { return ctx.recordedAlerts(); }
ChannelService& channelOf(ClientContext& ctx) { return ctx.channel(); }
LoginPort& loginPortOf(ClientContext& ctx) { return ctx.loginPort(); }
RolePort& rolePortOf(ClientContext& ctx) { return ctx.rolePort(); }

AudioManager& audioOf(ClientContext& ctx) { return ctx.audio(); }
UITools& uiToolsOf(ClientContext& ctx) { return ctx.uiTools(); }
Alert& alertOf(ClientContext& ctx) { return ctx.alert(); }
Message& messageOf(ClientContext& ctx) { return ctx.message(); }
Notice& noticeOf(ClientContext& ctx) { return ctx.notice(); }

}  // namespace client
