// Process start to the first frame of the start window, against the same for an empty
// Qt Widgets window. Each iteration starts a fresh process.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

extern char** environ;

namespace {
std::string probe;

void run(benchmark::State& state, const char* mode) {
    for (auto _ : state) {
        pid_t pid = 0;
        char* args[] = {probe.data(), const_cast<char*>(mode), nullptr};
        if (posix_spawn(&pid, probe.c_str(), nullptr, nullptr, args, environ) != 0) {
            state.SkipWithError("cannot start the probe");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the probe failed");
            return;
        }
    }
}

void BM_StartToStartWindowShown(benchmark::State& state) { run(state, "game"); }
void BM_StartToEmptyWindowShown(benchmark::State& state) { run(state, "empty"); }
BENCHMARK(BM_StartToStartWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartToEmptyWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv) {
    probe = std::string(PROBE_PATH);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
