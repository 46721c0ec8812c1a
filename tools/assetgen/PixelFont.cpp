// Glyph shapes of the skins' pixel fonts.
#include "PixelFont.h"

namespace to::assetgen {

// Turns a character into rows of pixel bits, one byte a row, through two separate tables: a small
// font and a big one with far fewer characters. Read each row as binary: the bytes 7, 1, 7, 4, 7
// of '2' are a full row, the right pixel, a full row, the left pixel and a full row.
std::array<uint8_t, kGlyphHeight> GlyphRows(char ch) {
    switch (ch) {
        case '0':
            return {7, 5, 5, 5, 7};
        case '1':
            return {2, 6, 2, 2, 7};
        case '2':
            return {7, 1, 7, 4, 7};
        case '3':
            return {7, 1, 3, 1, 7};
        case '4':
            return {5, 5, 7, 1, 1};
        case '5':
            return {7, 4, 7, 1, 7};
        case '6':
            return {7, 4, 7, 5, 7};
        case '7':
            return {7, 1, 1, 2, 2};
        case '8':
            return {7, 5, 7, 5, 7};
        case '9':
            return {7, 5, 7, 1, 7};
        case '!':
            return {2, 2, 2, 0, 2};
        case '?':
            return {7, 1, 3, 0, 2};
        case '$':
            return {3, 6, 2, 3, 6};
        case 'C':
            return {7, 4, 4, 4, 7};
        case 'X':
            return {5, 5, 2, 5, 5};
        default:
            return {0, 0, 0, 0, 0};
    }
}

// Has only 7, 8, 9 and the two marks; another digit comes back blank until it gets a case here.
std::array<uint8_t, kBigGlyphHeight> BigGlyphRows(char ch) {
    switch (ch) {
        case '7':
            return {0b11111, 0b00001, 0b00010, 0b00100, 0b00100, 0b01000, 0b01000};
        case '8':
            return {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110};
        case '9':
            return {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100};
        case '!':
            // Row 5 stays empty to part the stroke from its dot in row 6.
            return {0b00100, 0b01110, 0b01110, 0b00100, 0b00100, 0b00000, 0b00100};
        case '?':
            return {0b01110, 0b10001, 0b00001, 0b00110, 0b00100, 0b00000, 0b00100};
        default:
            return {0, 0, 0, 0, 0, 0, 0};
    }
}

}  // namespace to::assetgen
