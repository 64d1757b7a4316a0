#include "sounds/Mp3.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <lame/lame.h>

namespace sounds {
namespace {

constexpr int kQuality = 2;  // 0 is the best, 9 the smallest
// LAME's bound on its output: this many bytes, and one and a quarter for each sample.
constexpr std::size_t kSpareBytes = 7200;

using Encoder = std::unique_ptr<lame_global_flags, int (*)(lame_t)>;

int checked(int result) {
    if (result < 0) throw std::runtime_error("the MP3 encoder failed");
    return result;
}

Encoder makeEncoder() {
    Encoder encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), kQuality);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

std::vector<unsigned char> encode(const Clip& clip) {
    const Encoder encoder = makeEncoder();
    std::vector<unsigned char> bytes(clip.size() * 5 / 4 + 2 * kSpareBytes);
    int size =
        checked(lame_encode_buffer_ieee_float(encoder.get(), clip.left.data(), clip.right.data(),
                                              clip.size(), bytes.data(), bytes.size()));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, bytes.size() - size));
    bytes.resize(size);
    // The first frame was left empty for the tag, which is known only now.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return bytes;
}

}  // namespace

void writeMp3(const Clip& clip, const std::filesystem::path& path) {
    const std::vector<unsigned char> bytes = encode(clip);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sounds
