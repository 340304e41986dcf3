#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/asset_library.h"
#include "render/sheet.h"

namespace thimble::render {

// The asset library on SVG sheets. assets/README.md tells how a sheet is written.
class SvgLibrary final : public platform::AssetLibrary {
public:
    struct Drawing {
        const Sheet* sheet;
        Run run;
    };

    // Loads `first_sheet` and every sheet that it leads to. Throws AssetError.
    explicit SvgLibrary(const std::filesystem::path& first_sheet);

    std::unique_ptr<stage::Node> instantiate(std::string_view class_name) override;

    [[nodiscard]] const Drawing& drawing(stage::DrawingId id) const {
        return drawings_.at(static_cast<std::size_t>(id));
    }

private:
    struct Element {
        const Sheet* sheet;
        pugi::xml_node xml;
    };

    // What a node takes over from those around it while a clip is built.
    struct Context {
        const Sheet* own;  // The sheet of the class being built.
        bool named;        // False in a mere picture of a clip, such as a thumbnail.
        int depth;
    };

    // Returns the files that these link to and that are not loaded yet.
    std::vector<std::string> load(const std::vector<std::string>& files);
    Element resolve(Element use, const Sheet& own);

    std::unique_ptr<stage::Node> build(Element element, Context context);
    void place(stage::Node& node, Element use, Context context);
    void fill(stage::Node& node, Element group, Context context);
    stage::DrawingId intern(const Sheet& sheet, Run run);

    std::string first_sheet_;
    std::map<std::string, std::unique_ptr<Sheet>> sheets_;
    // Which sheet a link means, seen from another: a screen follows the same few a thousand times.
    std::map<std::pair<const Sheet*, std::string_view>, const Sheet*> resolved_;
    std::map<std::string_view, Element> classes_;
    std::vector<Drawing> drawings_;
    std::map<Run, stage::DrawingId> drawing_ids_;
};

}  // namespace thimble::render
