#pragma once
// A line chart of money over runs on a logarithmic money axis, with dashed price lines.
#include <string>

#include <nlohmann/json.hpp>

namespace Chart {
/// `layout`: {"title", "x_label", "series": [{"label", "color" (hex "rrggbb"), "values": [..]}],
/// "lines": [{"label", "value"}]}. Writes a PNG; false when the layout holds no positive value or
/// the file cannot be written.
bool Draw(const nlohmann::json& layout, const std::string& path);
}  // namespace Chart
