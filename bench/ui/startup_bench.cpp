// Process start to the end of the first paint of the start window, against the same for
// plain Qt Widgets windows (startup_probe): one with the same kind of content and an empty
// one. Each iteration starts a fresh process with first_paint preloaded, which reports
// the moment of that paint and the peak resident set up to it. The game is the shipped
// binary, so whatever its main does before the first frame is counted.
//
// Repetitions of the three are interleaved at random, so that a noisy machine weighs on
// all of them alike; the last lines give the ratios of the medians.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {
std::vector<std::string> childEnvironment;

long long nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

struct Start {
    double seconds = 0;
    double peakKiB = 0;
};

// Starts the program and reads what first_paint writes; false when it failed.
bool startOnce(const std::vector<std::string>& command, Start& result) {
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args;
    for (const std::string& arg : command)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> env;
    for (std::string& entry : childEnvironment)
        env.push_back(entry.data());
    env.push_back(nullptr);

    pid_t pid = 0;
    const long long started = nowNs();
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    FILE* reported = fdopen(out[0], "r");
    long long paintedNs = 0;
    long peak = 0;
    const bool read = std::fscanf(reported, "%lld %ld", &paintedNs, &peak) == 2;
    std::fclose(reported);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    result.seconds = double(paintedNs - started) / 1e9;
    result.peakKiB = double(peak);
    return true;
}

void run(benchmark::State& state, std::vector<std::string> command) {
    double peak = 0;
    for (auto _ : state) {
        Start start;
        if (!startOnce(command, start)) {
            state.SkipWithError("the program did not start and paint");
            return;
        }
        state.SetIterationTime(start.seconds);
        peak += start.peakKiB;
    }
    state.counters["peak_KiB"] = peak / double(state.iterations());
}

// Prints the benchmarks' lines as usual, then the game's medians as ratios of the others'.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            const auto peak = run.counters.find("peak_KiB");
            medians_[run.run_name.function_name] = {
                run.GetAdjustedRealTime(), peak == run.counters.end() ? 0.0 : double(peak->second)};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto game = medians_.find("BM_StartToStartWindowShown");
        if (game == medians_.end())
            return;
        for (const char* other : {"BM_StartToPlainWindowShown", "BM_StartToEmptyWindowShown"}) {
            const auto base = medians_.find(other);
            if (base == medians_.end() || base->second.time <= 0 || base->second.peak <= 0)
                continue;
            std::printf("game / %s: start-up %.3f times, peak memory %.3f times\n", other,
                        game->second.time / base->second.time,
                        game->second.peak / base->second.peak);
        }
    }

private:
    struct Median {
        double time = 0;
        double peak = 0;
    };
    std::map<std::string, Median> medians_;
};
} // namespace

int main(int argc, char** argv) {
    for (char** entry = environ; *entry; ++entry)
        childEnvironment.emplace_back(*entry);
    childEnvironment.emplace_back("LD_PRELOAD=" FIRST_PAINT_PATH);
    if (!getenv("QT_QPA_PLATFORM"))
        childEnvironment.emplace_back("QT_QPA_PLATFORM=offscreen");

    const std::pair<const char*, std::vector<std::string>> programs[] = {
        {"BM_StartToStartWindowShown", {GAME_PATH}},
        {"BM_StartToPlainWindowShown", {PROBE_PATH, "plain"}},
        {"BM_StartToEmptyWindowShown", {PROBE_PATH, "empty"}},
    };
    for (const auto& [name, command] : programs)
        benchmark::RegisterBenchmark(name, run, command)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
