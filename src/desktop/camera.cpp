/*
 * Paints the stage into a picture and compresses pictures to JPEG with TurboJPEG. The two steps
 * share nothing but the picture that the caller passes from one to the other.
 */
#include "desktop/camera.h"

#include <turbojpeg.h>

#include <bit>
#include <stdexcept>

#include "platform/c_handle.h"
#include "render/renderer.h"

namespace thimble::desktop {

void Camera::draw_stage(platform::Picture& picture) {
    render::photograph(library_, root_, picture);
}

platform::Bytes Camera::encode_jpeg(const platform::Picture& picture, int quality) {
    // Pixels are 32-bit words with blue in the lowest byte, so the order of their bytes in memory
    // depends on the processor.
    constexpr int layout = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;
    constexpr int sampling = TJSAMP_444;  // Full colour resolution, for thin coloured outlines.

    const platform::CHandle<void, tjDestroy> encoder(tjInitCompress());
    // `tjBufSize` gives the largest size the JPEG can need, which is why `TJFLAG_NOREALLOC` can
    // forbid the library to replace our buffer.
    platform::Bytes jpeg(tjBufSize(picture.width, picture.height, sampling));
    unsigned char* out = jpeg.data();
    unsigned long size = jpeg.size();
    if (tjCompress2(encoder.get(), reinterpret_cast<const unsigned char*>(picture.pixels.data()),
                    picture.width, 0, picture.height, layout, &out, &size, sampling, quality,
                    TJFLAG_NOREALLOC | TJFLAG_ACCURATEDCT) != 0) {
        throw std::runtime_error(std::string("cannot encode the photo: ") +
                                 tjGetErrorStr2(encoder.get()));
    }
    // `size` now holds the length really written, so the unused tail is cut off.
    jpeg.resize(size);
    jpeg.shrink_to_fit();
    return jpeg;
}

}  // namespace thimble::desktop
