#include "shell/photo_export.h"

namespace thimble {
namespace {

constexpr int photo_width = 900;
constexpr int photo_height = 600;
constexpr int jpeg_quality = 100;

}  // namespace

void PhotoExport::save_pic() {
    platform::Picture picture(photo_width, photo_height, platform::opaque_white);
    capture_.draw_stage(picture);
    platform::Bytes jpeg = capture_.encode_jpeg(picture, jpeg_quality);

    fr = storage_.new_file_handle();
    if (storage_.permission() == platform::Permission::granted) {
        fr->save(std::move(jpeg), file_name_);
        return;
    }
    try {
        // The answer may come after a pick has destroyed this screen, so it owns all it needs.
        fr->request_permission(
            [handle = fr, jpeg = std::move(jpeg), name = file_name_](platform::Permission answer) {
                if (answer == platform::Permission::granted) handle->save(jpeg, name);
            });
    } catch (const platform::PermissionRequestFailed&) {
        // As good as a denial: nothing is saved, and the next photo asks again.
    }
}

}  // namespace thimble
