/*
 * Reads the command line into PlaytestOptions, runs the chosen playtest and prints its report as
 * one line of JSON. Parsing a subcommand only stores its function; main calls it once the whole
 * line is read, when every option has its value. Errors logged meanwhile are counted and join the
 * run's own results.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "base/Log.h"
#include "harness/QuitEnd.h"
#include "playtest/Playtest.h"

namespace ossmark {
namespace {

using Run = void (*)(const PlaytestOptions&, Report&);

template <NamedEnum Id>
CLI::Option* AddId(CLI::App& command, const std::string& name, Id& id, const std::string& help) {
    // The callback runs during the parse, after AddId has returned, so it copies the name; `id` is
    // held by reference and must live until then.
    const auto read = [&id, name](const std::string& text) {
        const std::optional<Id> parsed = ParseEnum<Id>(text);
        if (!parsed) throw CLI::ValidationError(name, "there is no " + text);
        id = *parsed;
    };
    return command.add_option_function<std::string>(name, read, help)->type_name("ID");
}

class Commands {
public:
    Commands() {
        // Exactly one subcommand has to be given, so `chosen` is set whenever the parse returns
        // normally.
        app.require_subcommand(1);

        CLI::App& mission = Add("mission", "Play one mission", RunMission);
        AddId(mission, "mission", options.mission, "Such as S_01_M_01")->required();
        AddCar(mission);
        mission.add_flag("--idle", options.idle, "Touch nothing");

        Add("career", "Play the season from a first start to the finish", RunCareer);

        CLI::App& battle = Add("battle", "Time a minute of fighting", RunBattle);
        battle.add_option("--enemies", options.enemies, "How many are kept alive")->check(CLI::Range(0, 1000));
        AddCar(battle);
        battle.add_flag("--render", options.render, "Draw every frame");

        Add("tour", "Click through every screen and popup", RunTour);

        CLI::App& monkey = Add("monkey", "Send random input through menus and missions", RunMonkey);
        monkey.add_option("--frames", options.frames, "For how long")->check(CLI::PositiveNumber);
        // Takes effect during the parse, and so after main has set the level to Error.
        monkey.add_flag_callback(
            "--trace", [] { SetConsoleLogLevel(LogLevel::Info); }, "Print the game's log");
    }

    // The callbacks hold pointers and references into this object, so it has to stay where it was
    // built.
    CLI::App app{"Plays Ossmark without a window. The last line of output is a JSON report.", "ossmark-playtest"};
    PlaytestOptions options;
    Run chosen = nullptr;

private:
    CLI::App& Add(const std::string& name, const std::string& help, Run run) {
        CLI::App& command = *app.add_subcommand(name, help)->callback([this, run] { chosen = run; });
        // All subcommands write to the same options, which causes no clash because only one can be
        // chosen.
        command.add_option("--seed", options.seed, "One seed gives one outcome");
        command.add_option("--shots", options.shots, "Write screenshots into this folder")->type_name("DIR");
        const auto readSize = [this](const std::string& size) { options.size = ParseSize(size); };
        command.add_option_function<std::string>("--size", readSize, "Of the screen")->type_name("WxH");
        return command;
    }

    void AddCar(CLI::App& command) {
        AddId(command, "--car", options.car, "Such as CAR_LIGHT_1");
        // Counted from 1 here; OpenMission takes one off for the profile.
        command.add_option("--car-level", options.carLevel, "From 1")->check(CLI::Range(1, 10));
    }
};

}  // namespace
}  // namespace ossmark

int main(int argumentCount, char** arguments) {
    using namespace ossmark;
    SetConsoleLogLevel(LogLevel::Error);
    int errors = 0, status = 0;
    // Lives until main returns, so the message logged for a caught exception is counted too.
    const LogListener listener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    Report report = Report::object();
    Commands commands;
    try {
        commands.app.parse(argumentCount, arguments);
        commands.chosen(commands.options, report);
    } catch (const CLI::ParseError& error) {
        return commands.app.exit(error);
    } catch (const QuitEndedWait& ended) {
        status = EndAtQuit("ossmark-playtest", ended);
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        status = 1;
    }
    // The report is printed even after a failure, with whatever the run had entered by then.
    // Logged errors alone leave the status as it is.
    report["errors"] = errors;
    fmt::print("{}\n", report.dump());
    return status;
}
