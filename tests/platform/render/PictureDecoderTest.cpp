/*
 * Feeds the decoder whole and broken picture files held in memory and checks the texture or the
 * error that comes back. Good files must give a texture of the right size. Bad ones must give no
 * texture and a message naming the stage that refused them: the signature, the header, the size
 * limits or the decoding itself.
 */
#include "platform/render/PictureDecoder.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "TestPictures.h"
#include "platform/render/Texture.h"

namespace br {
namespace {

// The span only points into the string. A temporary string is fine inside a single Decode call, as
// it lives until the end of that statement, but the span must not be kept longer.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(PictureDecoderTest, DecodesPngAndJpegToTheirSize) {
    const PictureDecoder::Result png = PictureDecoder::Decode(BytesOf(TestPictures::Png(40, 30)));
    ASSERT_TRUE(png) << png.error;
    EXPECT_EQ(png.texture->width(), 40);
    EXPECT_EQ(png.texture->height(), 30);
    // One colour, in R, G, B, A order.
    EXPECT_EQ(png.texture->pixels()[0], 0x33);
    EXPECT_EQ(png.texture->pixels()[1], 0x66);
    EXPECT_EQ(png.texture->pixels()[2], 0xCC);
    EXPECT_EQ(png.texture->pixels()[3], 0xFF);

    // JPEG does not keep colours exactly, so only the size is compared.
    const PictureDecoder::Result jpeg = PictureDecoder::Decode(BytesOf(TestPictures::Jpeg(64, 16)));
    ASSERT_TRUE(jpeg) << jpeg.error;
    EXPECT_EQ(jpeg.texture->width(), 64);
    EXPECT_EQ(jpeg.texture->height(), 16);
}

TEST(PictureDecoderTest, RefusesWhatIsNotAPictureWithinTheCaps) {
    const std::string png = TestPictures::Png(8, 8);
    std::string corruptPng = png;
    // The signature takes 8 bytes and the header chunk 25, so the first 33 stay whole. The header
    // is accepted and the failure comes from the data after it.
    for (std::size_t i = 40; i < corruptPng.size(); ++i) corruptPng[i] = 'x';
    const std::string jpeg = TestPictures::Jpeg(8, 8);
    struct Case {
        const char* name;
        std::string bytes;
        const char* errorFragment;
    };
    // The cuts at 8 and 33 bytes fall just after the PNG signature and just after the header
    // chunk. The picture one pixel over the side cap is a real one, so only the limit can refuse
    // it.
    const Case cases[] = {
        {"empty", "", "no bytes"},
        {"text", "<html>not a picture</html>", "neither PNG nor JPEG"},
        {"gif", "GIF89a\x01\x00\x01\x00", "neither PNG nor JPEG"},
        {"png signature only", png.substr(0, 8), "IHDR"},
        {"png cut after its header", png.substr(0, 33), "does not decode"},
        {"png with damaged data", corruptPng, "does not decode"},
        {"png declaring a huge width", TestPictures::PngDeclaring(100000, 10),
         "outside the limits"},
        {"png declaring zero height", TestPictures::PngDeclaring(10, 0), "outside the limits"},
        {"png declaring too many pixels", TestPictures::PngDeclaring(4096, 4096),
         "outside the limits"},
        {"png that differs from its header", TestPictures::PngDeclaring(8, 8), "does not decode"},
        {"real png over the side cap", TestPictures::Png(PictureDecoder::MaxSide + 1, 1),
         "outside the limits"},
        {"jpeg start only", jpeg.substr(0, 4), "frame header"},
        {"jpeg cut in half", jpeg.substr(0, jpeg.size() / 2), "does not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureDecoder::Result result = PictureDecoder::Decode(BytesOf(c.bytes));
        EXPECT_FALSE(result);
        EXPECT_EQ(result.texture, nullptr);
        // Checking the message as well keeps a case from passing because some other stage refused
        // it.
        EXPECT_NE(result.error.find(c.errorFragment), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace br
