/*
 * Reads a PNG into a flat row-by-row array of RGB pixels and answers simple questions about it:
 * whether it shows anything, how much of a colour it has and how bright it is. The constructor
 * throws when the file cannot be read, so the other methods work on a filled array.
 */
#include "tests/window/Picture.h"

#include <png.h>

#include "tests/support/Process.h"

Picture::Picture(const std::filesystem::path& file) {
    png_image image{};
    // libpng refuses the image unless the version is set and the rest is zero.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error("cannot read " + file.string());
    // Three bytes a pixel, which matches glm::u8vec3, so libpng can write straight into the
    // vector.
    image.format = PNG_FORMAT_RGB;
    width_ = static_cast<int>(image.width);
    pixels_.resize(size_t{image.width} * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels_.data(), 0, nullptr)) throw std::runtime_error(image.message);
}

std::filesystem::path Picture::PathFor(const std::string& name) {
    std::filesystem::create_directories(BuildDir() / "screenshots");
    const auto file = BuildDir() / "screenshots" / (name + ".png");
    // An old picture is removed first, so that a save that fails cannot pass off the last run's
    // file as its own.
    std::filesystem::remove(file);
    return file;
}

bool Picture::ShowsAScene() const {
    std::map<int, size_t> colors;
    // Packs the three channels into one key: 1, 2, 3 becomes 0x010203.
    for (const glm::u8vec3& p : pixels_) ++colors[p.r << 16 | p.g << 8 | p.b];
    return colors.size() > 200 &&
           std::ranges::all_of(colors, [&](const auto& color) { return color.second < pixels_.size() / 2; });
}

int Picture::Count(eng::Color color) const {
    // The distance is taken over all three channels on a scale of 0 to 1, so a single channel may
    // be off by about 10 of 255.
    return static_cast<int>(std::ranges::count_if(
        pixels_, [&](glm::u8vec3 p) { return glm::distance(eng::Vec3(p) / 255.f, eng::Vec3(color)) < 0.04f; }));
}

float Picture::Brightness() const {
    double sum = 0;
    for (const glm::u8vec3& p : pixels_) sum += p.r + p.g + p.b;
    return static_cast<float>(sum / (3 * 255.0) / static_cast<double>(pixels_.size()));
}

float Picture::Brightness(const eng::Rect& area) const {
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y)
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x, ++count) {
            const glm::u8vec3 p = pixels_.at(static_cast<size_t>(y) * width_ + x);
            sum += p.r + p.g + p.b;
        }
    // An empty area gives 0 instead of a division by zero.
    return static_cast<float>(sum / (3 * 255.0) / std::max(count, 1));
}
