// economy_tool prices: the shop's prices as JSON on standard output.
// economy_tool chart LAYOUT.json OUT.png: draws the chart that LAYOUT describes (see Chart.h).
#include <fstream>
#include <iostream>
#include <string>

#include "Chart.h"
#include "Prices.h"

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "prices" && argc == 2) {
        std::cout << Prices::Json().dump(2) << "\n";
        return 0;
    }
    if (command == "chart" && argc == 4) {
        std::ifstream in(argv[2]);
        const nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
        if (layout.is_discarded()) {
            std::cerr << "economy_tool: " << argv[2] << " is not JSON\n";
            return 1;
        }
        try {
            if (Chart::Draw(layout, argv[3])) return 0;
        } catch (const nlohmann::json::exception& e) {
            std::cerr << "economy_tool: " << argv[2] << ": " << e.what() << "\n";
        }
        std::cerr << "economy_tool: no chart written to " << argv[3] << "\n";
        return 1;
    }
    std::cerr << "usage: economy_tool prices | economy_tool chart LAYOUT.json OUT.png\n";
    return 2;
}
