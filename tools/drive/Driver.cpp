/*
 * Turns a line of text into a call of one command and its answer into a line of JSON. Answer
 * splits the line, Run finds the command and checks its word count, and exceptions from either
 * become an error answer, so a bad command does not end the session.
 */
#include "tools/drive/Driver.h"

#include <iterator>
#include <sstream>

#include "tools/drive/Commands.h"

namespace zv::drive {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

Json Run(Session& session, const std::vector<std::string>& words) {
  const std::string name = words.empty() ? "" : words.front();
  std::string names;
  for (const Command& command : Commands()) {
    const std::vector<std::string> usage = Words(command.usage);
    names += " " + usage.front();
    if (usage.front() != name) continue;

    // "open NAME [versus]" has 3 words, 1 of them optional, so a line of 2 or 3 words passes.
    const size_t optionalCount = std::count_if(usage.begin(), usage.end(), [](auto& word) { return word[0] == '['; });
    if (words.size() > usage.size() || words.size() < usage.size() - optionalCount) {
      throw std::runtime_error(fmt::format("usage: {}", command.usage));
    }
    return command.run(session, {words.begin() + 1, words.end()});
  }
  throw std::runtime_error(fmt::format("unknown command \"{}\"; the commands are:{}", name, names));
}

}  // namespace

Driver::Driver(Harness& harness, ApplicationSetup setup) : _session(new Session{harness}) {
  // The recorder adds its hook to the setup before the boot that runs it. The session owns the
  // recorder and outlives the Quit in the destructor.
  harness.Boot(_session->analytics.Watch(std::move(setup)));
}

Driver::~Driver() { _session->harness.Quit(); }

std::string Driver::Answer(const std::string& line) {
  Json answer;
  try {
    answer = Run(*_session, Words(line));
  } catch (const std::exception& error) {
    answer = {{"error", error.what()}};
  }
  // This is outside the try, so bytes that are not valid UTF-8 are replaced and do not throw. The
  // indent of -1 keeps the answer on one line.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zv::drive
