/*
 * Turns the text of XML attributes into links, ids, transforms and tints. The numeric readers
 * share numbers(), which gives an empty list for malformed text; they then check how many values
 * came back and throw std::invalid_argument if the count or range is wrong. Links and ids are
 * returned as views into the text they were read from, so they last no longer than that text does.
 */
#include "render/attributes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace thimble::render {
namespace {

constexpr std::string_view separators = " ,\t\r\n";

[[noreturn]] void reject(pugi::xml_attribute attribute, const std::string& expected) {
    throw std::invalid_argument(std::string(attribute.name()) + "=\"" + attribute.value() +
                                "\" is not " + expected);
}

void skip_separators(std::string_view& text) {
    // With nothing but separators left, the search gives npos, and min turns that into the full
    // length, which empties the text and ends the callers' loops.
    text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
}

// The numbers in `text`; none if it holds anything else.
std::vector<double> numbers(std::string_view text) {
    std::vector<double> values;
    for (skip_separators(text); !text.empty(); skip_separators(text)) {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars also accepts "inf" and "nan", hence the second test. One bad value discards
        // those already read, so callers need to check only the count.
        if (error != std::errc() || !std::isfinite(value)) return {};
        values.push_back(value);
        // No separator is required after a number: "10-5" reads as 10 and then -5.
        text.remove_prefix(end - text.data());
    }
    return values;
}

double read_length(pugi::xml_node element, const char* name) {
    // A missing attribute counts as 0. A unit is refused: "5px" leaves "px" behind, numbers()
    // returns nothing and the count is wrong.
    const pugi::xml_attribute attribute = element.attribute(name);
    const std::vector<double> values = numbers(attribute.as_string("0"));
    if (values.size() != 1) reject(attribute, "a number");
    return values[0];
}

}  // namespace

Link read_link(pugi::xml_node element) {
    const std::string_view text =
        element.attribute(has(element, "href") ? "href" : "xlink:href").value();
    const auto hash = text.find('#');
    // "hats.svg#bow" gives the file "hats.svg" and the id "bow"; "#bow" gives an empty file.
    // Without a hash the whole text is the file.
    return {text.substr(0, hash), hash == std::string_view::npos ? "" : text.substr(hash + 1)};
}

std::string_view url_target(std::string_view text) {
    constexpr std::string_view opening = "url(#";
    const auto at = text.find(opening);
    if (at == std::string_view::npos) return {};
    text.remove_prefix(at + opening.size());
    return text.substr(0, text.find(')'));
}

stage::Transform read_transform(pugi::xml_node element) {
    const pugi::xml_attribute attribute = element.attribute("transform");
    stage::Transform result;
    std::string_view text = attribute.value();
    // Steps are multiplied on the right in the order written, as SVG nests them, so their order
    // matters.
    for (skip_separators(text); !text.empty(); skip_separators(text)) {
        const auto open = text.find('(');
        const auto close = text.find(')');
        // A missing "(" is caught here too, because npos is greater than any position of ")".
        if (close == std::string_view::npos || open > close) reject(attribute, "a transform");
        const std::string_view kind = text.substr(0, open);
        const std::vector<double> n = numbers(text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);

        if (kind == "translate" && (n.size() == 1 || n.size() == 2)) {
            // A translate with one number moves along x alone.
            result = result * stage::Transform{n[0], n.size() == 2 ? n[1] : 0};
        } else if (kind == "scale" && !n.empty() && n[0] > 0 && n[0] == n.back()) {
            // Accepts scale(2) and scale(2 2) but not scale(2 3). A factor of zero or less would
            // flatten or mirror and is refused.
            result = result * stage::Transform{.scale = n[0]};
        } else if (kind == "matrix" && n.size() == 6 && n[0] > 0 && n[0] == n[3] && n[1] == 0 &&
                   n[2] == 0) {
            // SVG lists a matrix as a b c d e f, with the move last: matrix(2 0 0 2 5 7) becomes x
            // 5, y 7, scale 2.
            result = result * stage::Transform{n[4], n[5], n[0]};
        } else {
            reject(attribute, "a move or an even scale; turn or mirror a plain group inside it");
        }
    }
    return result;
}

stage::Tint read_tint(pugi::xml_node element) {
    const pugi::xml_attribute attribute = element.attribute("data-tint");
    const std::vector<double> n = numbers(attribute.as_string("0 0 0"));
    // The count is tested first because min and max need a non-empty range.
    if (n.size() != 3 || std::ranges::min(n) < 0 || std::ranges::max(n) > 255) {
        reject(attribute, "three offsets from 0 to 255");
    }
    // Fractions are cut off, so 127.9 becomes 127.
    return {static_cast<std::uint8_t>(n[0]), static_cast<std::uint8_t>(n[1]),
            static_cast<std::uint8_t>(n[2])};
}

stage::Transform read_placement(pugi::xml_node use, pugi::xml_node target) {
    const double x = read_length(use, "x");
    const double y = read_length(use, "y");
    if (!has(use, "width")) return {x, y};

    const pugi::xml_attribute attribute =
        (has(use, "data-frame") ? use : target).attribute("data-frame");
    const std::vector<double> frame = numbers(attribute.value());
    if (frame.size() != 4 || frame[2] <= 0 || frame[3] <= 0) {
        throw std::invalid_argument("fitting needs a data-frame of x, y, width and height");
    }
    const double width = read_length(use, "width");
    const double height = read_length(use, "height");
    // The smaller ratio makes the whole frame fit, and matching the centres shares out the spare
    // room. A frame of 0 0 100 50 in a box of 200 by 200 at 10, 20 gets scale min(2, 4) = 2 and
    // lands at x = 10 + 100 - 50 * 2 = 10 and y = 20 + 100 - 25 * 2 = 70.
    const double scale = std::min(width / frame[2], height / frame[3]);
    return {x + width / 2 - (frame[0] + frame[2] / 2) * scale,
            y + height / 2 - (frame[1] + frame[3] / 2) * scale, scale};
}

}  // namespace thimble::render
