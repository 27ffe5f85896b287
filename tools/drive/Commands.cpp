/*
 * Holds the commands that a script can give, as a table of usage lines and functions. A function
 * gets the words after the name, turns them into numbers or enum values, acts on the harness or
 * reads the scene, and returns a JSON object as the answer. Bad input is reported by throwing,
 * with a message meant for whoever wrote the command. What has to last between commands, the
 * position in the log and the recorded events, is in the Session.
 */
#include "tools/drive/Commands.h"

#include "engine/core/ParseJson.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "game/framework/levels/LevelManager.h"
#include "sdk/core/utilities/SerializingUtility.h"
#include "tools/autoplay/Journey.h"
#include "tools/autoplay/Player.h"
#include "tools/drive/Alone.h"
#include "tools/harness/Inspection.h"

namespace zv::drive {
namespace {

// Used for frame counts and finger IDs alike, so 0 passes while -1 and words that ParseInt refuses
// throw.
int Count(const std::string& word) {
  const std::optional<int> count = ParseInt(word);
  if (!count || *count < 0) throw std::runtime_error(fmt::format("\"{}\" is not a whole number from 0 up", word));
  return *count;
}

float Number(const std::string& word) {
  const std::optional<float> number = ParseFloat(word);
  if (!number) throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
  return *number;
}

// A two-element array rounded to hundredths: (12.346, 7) gives [12.35, 7.0].
Json Pair(Vec2 value) { return {std::round(value.x * 100.0) / 100, std::round(value.y * 100.0) / 100}; }

Json Step(Session& session, const Arguments& arguments) {
  session.harness.Step(Count(arguments[0]));
  return {{"frame", Time::FrameCount()}};
}

// Down and Move have the same signature, so the method is a template argument and each instance is
// a plain function that fits the command table. The command puts the ID first and the harness
// takes it last: "down 0 270 480" calls Down({270, 480}, 0).
template <void (Harness::*touch)(Vec2, int)>
Json Touch(Session& session, const Arguments& arguments) {
  (session.harness.*touch)({Number(arguments[1]), Number(arguments[2])}, Count(arguments[0]));
  return Json::object();
}

Json Up(Session& session, const Arguments& arguments) {
  session.harness.Up(Count(arguments[0]));
  return Json::object();
}

Json Type(Session& session, const Arguments& arguments) {
  session.harness.Type(arguments[0]);
  return Json::object();
}

Json Key(Session& session, const Arguments& arguments) {
  // Built on the first call and kept for later ones. A new key also needs adding to the error text
  // below.
  static const std::map<std::string, platform::EditKey> kKeys = {{"backspace", platform::EditKey::Backspace},
                                                                 {"enter", platform::EditKey::Enter},
                                                                 {"left", platform::EditKey::Left},
                                                                 {"right", platform::EditKey::Right}};
  const auto key = kKeys.find(arguments[0]);
  if (key == kKeys.end()) throw std::runtime_error("the keys are backspace, enter, left and right");
  session.harness.PressKey(key->second);
  return Json::object();
}

Json Press(Session& session, const Arguments& arguments) {
  session.harness.Press(arguments[0]);
  return {{"frame", Time::FrameCount()}};
}

Json Open(Session& session, const Arguments& arguments) {
  const std::optional<MiniGameTypes> game = ParseEnum<MiniGameTypes>(arguments[0]);
  if (!game) throw std::runtime_error(fmt::format("\"{}\" is not the name of a game", arguments[0]));
  // The second word is optional, and its presence alone selects versus. The next line then refuses
  // any other word, so that a typing slip does not open the wrong mode.
  const bool isVersus = arguments.size() > 1;
  if (isVersus && arguments[1] != "versus") throw std::runtime_error("only \"versus\" may follow the name");
  (isVersus ? autoplay::OpenVersus : autoplay::OpenGame)(session.harness, *game);
  return Json::object();
}

Json Micro(Session& session, const Arguments& arguments) {
  const std::optional<MicroGameTypes> kind = ParseEnum<MicroGameTypes>(arguments[0]);
  if (!kind) throw std::runtime_error(fmt::format("\"{}\" is not the name of a micro game", arguments[0]));
  RunMicroGameAlone(*kind);
  // Runs one frame after the swap, so the next command finds the scene a frame further on.
  session.harness.Step();
  return Json::object();
}

// As the level flow does after a level-end popup, with the micro games that the level order puts around it.
Json Level(Session& session, const Arguments& arguments) {
  LevelManager::Instance->LoadLevel(std::stoi(arguments[0]), false);
  session.harness.Step();
  return Json::object();
}

Json Game(Session& session, const Arguments& arguments) {
  const std::optional<MiniGameTypes> game = ParseEnum<MiniGameTypes>(arguments[0]);
  if (!game) throw std::runtime_error(fmt::format("\"{}\" is not the name of a game", arguments[0]));
  RunGameAlone(*game);
  session.harness.Step();
  return Json::object();
}

Json Autoplay(Session& session, const Arguments& arguments) {
  // The skill must be one of three exact words. Flailing has no skill setting of its own: its
  // player is built with the careless one, but is run by FlailRun in place of PlayRun.
  const bool isCareful = arguments[0] == "careful";
  const bool isFlailing = arguments[0] == "flail";
  if (!isCareful && !isFlailing && arguments[0] != "careless") {
    throw std::runtime_error("the ways to play are careful, careless and flail");
  }
  // Each run gets dice of its own, and the same ones whenever the script is repeated.
  const uint64_t seed = (session.harness.options.seed << 32) + Time::FrameCount();
  autoplay::Player player(session.harness, isCareful ? autoplay::kCareful : autoplay::kCareless, seed);
  // With a time, it stops playing after about that long, so that a run can be seen midway.
  const bool isTimed = arguments.size() > 1;
  // Without a time the limit is the player's own patience, and running out of it counts as a
  // failure below.
  const double seconds = isTimed ? std::stod(arguments[1]) : autoplay::Player::kPatienceSeconds;
  const std::optional<float> score = isFlailing ? player.FlailRun(seconds) : player.PlayRun(seconds);
  // A timed run that has not ended is an expected outcome, so it answers with a null score. Only
  // an untimed run without a score is an error.
  if (!score && isTimed) return {{"score", nullptr}};
  if (!score) throw std::runtime_error("the run did not end");
  // Parsed from FormatNumber's text, so the answer carries the number as that text writes it and
  // not the float widened to a double, which can show a long tail of digits.
  return {{"score", Json::parse(FormatNumber(*score))}};
}

// Wraps a harness method that takes nothing and returns nothing as a command, answering with an
// empty object.
template <void (Harness::*action)()>
Json Do(Session& session, const Arguments&) {
  (session.harness.*action)();
  return Json::object();
}

Json Tree(Session&, const Arguments&) {
  Json objects = Json::array();
  for (const GameObject* object : inspect::ShownObjects(Scene::Root())) {
    Json entry{{"path", object->Path()}, {"at", Pair(inspect::ScreenPosition(*object))}};
    // Size, text and textSize appear only on objects that have them, so a reader must allow for
    // missing keys. The path, position and pressable are on each entry.
    if (const auto size = inspect::ScreenSize(*object)) entry["size"] = Pair(*size);
    if (const auto text = inspect::TextOf(*object)) entry["text"] = *text;
    if (const auto size = inspect::TextSizeOf(*object)) entry["textSize"] = std::round(*size * 100) / 100;
    entry["pressable"] = inspect::IsPressable(*object);
    objects.push_back(std::move(entry));
  }
  return {{"objects", objects}};
}

Json Prefs(Session&, const Arguments&) { return {{"prefs", ParseJson<Json>(Preferences::ToJson())}}; }

Json NewLogLines(Session& session, const Arguments&) {
  const std::vector<LogLine>& all = session.harness.LogLines();
  Json lines = Json::array();
  // The loop variable is a reference to the session's counter, so reading moves it forward for
  // good. If 5 lines were read before and there are now 8, this gives indices 5 to 7, and the next
  // call starts at 8.
  for (size_t& read = session.logLinesRead; read < all.size(); ++read) {
    lines.push_back({{"type", ToString(all[read].type)}, {"message", all[read].message}});
  }
  return {{"lines", lines}};
}

Json NewEvents(Session& session, const Arguments&) {
  Json events = Json::array();
  // Take empties the recorder, so an event is reported by one call and not by the next.
  for (const auto& event : session.analytics.Take()) {
    events.push_back({{"name", event.name}, {"data", ParseJson<Json>(sdk::SerializingUtility::ToJson(event.data))}});
  }
  return {{"events", events}};
}

Json Shot(Session& session, const Arguments& arguments) { return {{"drawCalls", session.harness.Shot(arguments[0])}}; }

Json Stats(Session& session, const Arguments&) {
  const Harness::Stats stats = session.harness.GetStats();
  return {{"objects", stats.objects},
          {"tweens", stats.tweens},
          {"routines", stats.routines},
          {"subscriptions", stats.subscriptions}};
}

// The usage text is more than help: the driver takes the name from its first word and checks the
// number of arguments against the rest. The functions index their arguments on the strength of
// that check, so a usage line must list each word that its function reads, with brackets around
// those it can do without. Arguments are split at white space, so TEXT and FILE are single words.
constexpr Command kCommands[] = {
    {"step N", Step},
    {"down ID X Y", Touch<&Harness::Down>},
    {"move ID X Y", Touch<&Harness::Move>},
    {"up ID", Up},
    {"press NAME", Press},
    {"type TEXT", Type},
    {"key NAME", Key},
    {"micro NAME", Micro},
    {"game NAME", Game},
    {"level N", Level},
    {"open NAME [versus]", Open},
    {"autoplay SKILL [SECONDS]", Autoplay},
    {"tree", Tree},
    {"prefs", Prefs},
    {"events", NewEvents},
    {"log", NewLogLines},
    {"pause", Do<&Harness::Pause>},
    {"resume", Do<&Harness::Resume>},
    {"shot FILE", Shot},
    {"stats", Stats},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

}  // namespace zv::drive
