// The effect's two hot spots, each against a yardstick measured in the same
// run: the wave buffers against their direct evaluation, four trigonometric
// calls per element, and the composition of one frame against a plain copy
// of the frame's bytes. Prints each ratio after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "direct_evaluation.h"
#include "effect/frame_loop.h"
#include "effect/wave_buffers.h"

namespace {

const FrameGeometry kFrame = kFrame640x480;
const size_t kFrameBytes = static_cast<size_t>(kFrame.FrameWidth) * kFrame.FrameHeight;

size_t FrameBytesOf(const FrameGeometry& frame) {
    return static_cast<size_t>(frame.FrameWidth) * frame.FrameHeight;
}

void WaveBuffersComputed(benchmark::State& state) {
    wave_buffers::ByteArray buffer1, buffer2;
    for (auto _ : state) {
        wave_buffers::ComputeWaveBuffer1(kFrame, buffer1);
        wave_buffers::ComputeWaveBuffer2(kFrame, buffer2);
        benchmark::DoNotOptimize(buffer1.data());
        benchmark::DoNotOptimize(buffer2.data());
    }
}

void WaveBuffersDirect(benchmark::State& state) {
    const int32_t rows = 2 * kFrame.FrameHeight, columns = 2 * kFrame.FrameWidth;
    for (auto _ : state) {
        wave_buffers::ByteArray buffer1(4 * kFrameBytes), buffer2(4 * kFrameBytes);
        size_t i = 0;
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < columns; ++c, ++i)
                buffer1[i] = direct_evaluation::WaveBuffer1Element(kFrame, r, c);
        i = 0;
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < columns; ++c, ++i)
                buffer2[i] = direct_evaluation::WaveBuffer2Element(kFrame, r, c);
        benchmark::DoNotOptimize(buffer1.data());
        benchmark::DoNotOptimize(buffer2.data());
    }
}

struct FrameInputs {
    wave_buffers::ByteArray Wave1, Wave2;
    std::vector<uint8_t> Frame;
    explicit FrameInputs(const FrameGeometry& frame) : Frame(FrameBytesOf(frame)) {
        wave_buffers::ComputeWaveBuffer1(frame, Wave1);
        wave_buffers::ComputeWaveBuffer2(frame, Wave2);
    }
};

void FrameComposed(benchmark::State& state, const FrameGeometry& frame) {
    FrameInputs inputs(frame);
    // The windows move as in the loop, so every alignment of the rows occurs.
    frame_loop::WindowMotion motion = frame_loop::WindowMotion::AtStart(frame);
    for (auto _ : state) {
        frame_loop::ComposeFrame(frame, motion, inputs.Wave1.data(), inputs.Wave2.data(),
                                 inputs.Frame.data());
        benchmark::DoNotOptimize(inputs.Frame.data());
        benchmark::ClobberMemory();
        motion.Advance(frame);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(FrameBytesOf(frame)));
}

void FrameCopied(benchmark::State& state, const FrameGeometry& frame) {
    FrameInputs inputs(frame);
    const size_t bytes = FrameBytesOf(frame);
    for (auto _ : state) {
        std::memcpy(inputs.Frame.data(), inputs.Wave1.data(), bytes);
        benchmark::DoNotOptimize(inputs.Frame.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

BENCHMARK(WaveBuffersComputed)->Unit(benchmark::kMillisecond);
BENCHMARK(WaveBuffersDirect)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameComposed, 640x480, kFrame640x480)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameCopied, 640x480, kFrame640x480)->Unit(benchmark::kMicrosecond);
// The small frame's windows and frame fit a core's second-level cache, the
// large frame's (about 1 MB) may not: the two ratios show what that costs.
BENCHMARK_CAPTURE(FrameComposed, 320x200, kFrame320x200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameCopied, 320x200, kFrame320x200)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark, else its one run.
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.args.empty()
                                         ? run.run_name.function_name
                                         : run.run_name.function_name + "/" + run.run_name.args;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                seconds_[name] = run.GetAdjustedRealTime();
                medians_[name] = true;
            } else if (run.run_type == Run::RT_Iteration && !medians_[name]) {
                seconds_[name] = run.GetAdjustedRealTime();
            }
        }
    }

    void PrintRatio(const char* what, const std::string& measured, const std::string& yardstick,
                    double target) const {
        const auto m = seconds_.find(measured), y = seconds_.find(yardstick);
        if (m == seconds_.end() || y == seconds_.end()) return;
        const double ratio = m->second / y->second;
        std::printf("%s ratio: %.3f (target at most %.2f)%s\n", what, ratio, target,
                    ratio <= target ? "" : "  ** above target **");
    }

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // GetAdjustedRealTime is in each benchmark's own unit: compare like with like.
    reporter.PrintRatio("wave buffers / direct evaluation", "WaveBuffersComputed",
                        "WaveBuffersDirect", 0.35);
    reporter.PrintRatio("frame composition / memcpy, 640x480", "FrameComposed/640x480",
                        "FrameCopied/640x480", 3.0);
    reporter.PrintRatio("frame composition / memcpy, 320x200", "FrameComposed/320x200",
                        "FrameCopied/320x200", 3.0);
    benchmark::Shutdown();
    return 0;
}
