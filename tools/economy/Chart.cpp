/*
 * Turns a JSON layout into a PNG line chart. Draw first scans all series and price lines for the
 * money range and the longest series, builds Axes from that, and then maps every point through it.
 * Painting order matters, since later strokes cover earlier ones: grid and axes, then price lines,
 * then the series with their legend. A missing required key or a wrong type throws a JSON
 * exception to the caller.
 */
#include "Chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Canvas.h"

namespace {
constexpr int kWidth = 960, kHeight = 520;
// The margins leave a plot of 630 by 410 pixels; the wide right one holds the price line labels.
constexpr float kLeft = 80.0f, kRight = 250.0f, kTop = 50.0f, kBottom = 60.0f;
constexpr uint32_t kPaper = 0xffffff, kInk = 0x24272d, kGrid = 0xe3e5e8, kPrice = 0x8a8f98;

// Divides by 1000 at most three times: 10000 becomes $10k, while 1e13 stays in G as $10000G.
std::string Money(double value) {
    static const char* const kSuffix[] = {"", "k", "M", "G"};
    int power = 0;
    while (value >= 1000.0 && power < 3) {
        value /= 1000.0;
        ++power;
    }
    return "$" + std::to_string(static_cast<long long>(std::lround(value))) + kSuffix[power];
}

struct Axes {
    int runs;
    double lowPower, highPower;
    float X(double run) const {
        const float plot = kWidth - kLeft - kRight;
        // Run 1 sits on the left edge and the last run on the right; of 11 runs, run 6 lands at 80
        // + 630 * 0.5 = 395. The max avoids dividing by zero for a single run.
        return kLeft + plot * static_cast<float>((run - 1.0) / std::max(runs - 1, 1));
    }
    float Y(double money) const {
        const float plot = kHeight - kTop - kBottom;
        // Amounts below 1 count as 1, since zero and negative ones have no logarithm. With powers
        // 2 to 4, 1000 gives t = 0.5 and y = 255; t is flipped below because y grows downwards.
        const double t = (std::log10(std::max(money, 1.0)) - lowPower) / (highPower - lowPower);
        return kTop + plot * static_cast<float>(1.0 - std::clamp(t, 0.0, 1.0));
    }
};
}  // namespace

namespace Chart {
bool Draw(const nlohmann::json& layout, const std::string& path) {
    double low = 1e300, high = 0.0;
    int runs = 0;
    const auto consider = [&](double v) {
        // Such values have no place on a logarithmic axis, so they must not set its range.
        if (v <= 0.0) return;
        low = std::min(low, v);
        high = std::max(high, v);
    };
    for (const auto& series : layout.at("series")) {
        runs = std::max(runs, static_cast<int>(series.at("values").size()));
        for (double v : series.at("values")) consider(v);
    }
    for (const auto& line : layout.value("lines", nlohmann::json::array())) consider(line.at("value"));
    if (high <= 0.0 || runs == 0) return false;
    // The range widens to whole powers of ten, so 300 to 20000 spans powers 2 to 5. If every value
    // is exactly 1000, the top is raised from 3 to 4, as Y divides by the difference.
    const Axes axes{runs, std::floor(std::log10(low)),
                    std::max(std::ceil(std::log10(high)), std::floor(std::log10(low)) + 1.0)};

    Canvas canvas(kWidth, kHeight, kPaper);
    canvas.Text(kLeft, 30.0f, layout.value("title", ""), 20.0f, kInk);
    for (double p = axes.lowPower; p <= axes.highPower; p += 1.0) {
        const float y = axes.Y(std::pow(10.0, p));
        canvas.Line(kLeft, y, kWidth - kRight, y, kGrid, 1.0f);
        canvas.Text(kLeft - 8.0f, y + 5.0f, Money(std::pow(10.0, p)), 14.0f, kInk, Canvas::Align::Right);
    }
    for (int run = 1; run <= runs; ++run) {
        const float x = axes.X(run);
        canvas.Line(x, kHeight - kBottom, x, kHeight - kBottom + 5.0f, kInk, 1.0f);
        // Every run gets a tick, but only 1, 5, 10 and so on get a number, which keeps the labels
        // apart.
        if (run == 1 || run % 5 == 0)
            canvas.Text(x, kHeight - kBottom + 22.0f, std::to_string(run), 14.0f, kInk,
                        Canvas::Align::Centre);
    }
    canvas.Text((kLeft + kWidth - kRight) / 2.0f, kHeight - 12.0f, layout.value("x_label", ""), 15.0f, kInk,
                Canvas::Align::Centre);
    canvas.Line(kLeft, kTop, kLeft, kHeight - kBottom, kInk, 1.5f);
    canvas.Line(kLeft, kHeight - kBottom, kWidth - kRight, kHeight - kBottom, kInk, 1.5f);

    for (const auto& line : layout.value("lines", nlohmann::json::array())) {
        const float y = axes.Y(line.at("value"));
        canvas.Line(kLeft, y, kWidth - kRight, y, kPrice, 1.5f, 6.0f);
        canvas.Text(kWidth - kRight + 8.0f, y + 5.0f, line.at("label"), 13.0f, kPrice);
    }
    float legend = kTop + 20.0f;
    for (const auto& series : layout.at("series")) {
        const auto color =
            static_cast<uint32_t>(std::stoul(series.at("color").get<std::string>(), nullptr, 16));
        const std::vector<double> values = series.at("values");
        for (size_t i = 0; i < values.size(); ++i) {
            // values[i] belongs to run i + 1, so the line drawn next starts at run i, the previous
            // value.
            const float x = axes.X(static_cast<double>(i + 1)), y = axes.Y(values[i]);
            if (i > 0) canvas.Line(axes.X(static_cast<double>(i)), axes.Y(values[i - 1]), x, y, color, 2.5f);
            canvas.Dot(x, y, 3.5f, color);
        }
        canvas.Line(kLeft + 16.0f, legend - 5.0f, kLeft + 40.0f, legend - 5.0f, color, 2.5f);
        canvas.Text(kLeft + 48.0f, legend, series.at("label"), 14.0f, kInk);
        legend += 22.0f;
    }
    return canvas.Save(path);
}
}  // namespace Chart
