#pragma once
// The codes of StyleButton's enumerated properties and of its paint routine. The properties hold
// plain 32-bit numbers (no assignment checks a range), so these are named numbers, not enums.

#include <cstdint>

namespace installer::controls {

// ButtonType: the fourteen looks.
namespace buttontype {
inline constexpr std::int32_t btRaised = 1;
inline constexpr std::int32_t btDoubleBevel = 2;
inline constexpr std::int32_t btGradientRounded = 3;
inline constexpr std::int32_t btLightRounded = 4;
inline constexpr std::int32_t btFocusBox = 5;
inline constexpr std::int32_t btLightFrame = 6;
inline constexpr std::int32_t btFlatFramed = 7;
inline constexpr std::int32_t btFlatHover = 8;
inline constexpr std::int32_t btHighlightHover = 9;
inline constexpr std::int32_t btBare = 10;
inline constexpr std::int32_t btTransparent = 11;
inline constexpr std::int32_t btBevelHover = 12;
inline constexpr std::int32_t btOval = 13;
inline constexpr std::int32_t btGradientBar = 14;
}  // namespace buttontype

// ColorScheme: where the colour set comes from. Any other value counts as csSystem.
namespace colorscheme {
inline constexpr std::int32_t csSystem = 1;
inline constexpr std::int32_t csCustom = 2;
inline constexpr std::int32_t csFixedGrey = 3;
inline constexpr std::int32_t csParent = 4;
}  // namespace colorscheme

// PicturePosition: where the picture goes relative to the caption.
namespace pictureposition {
inline constexpr std::int32_t ppLeft = 0;
inline constexpr std::int32_t ppRight = 1;
inline constexpr std::int32_t ppTop = 2;
inline constexpr std::int32_t ppBottom = 3;
inline constexpr std::int32_t ppBehind = 4;
}  // namespace pictureposition

// SpecialEffect: copies of the caption and picture drawn around them.
namespace specialeffect {
inline constexpr std::int32_t fxNone = 0;
inline constexpr std::int32_t fxRaised = 1;
inline constexpr std::int32_t fxSunken = 2;
inline constexpr std::int32_t fxShadow = 3;
}  // namespace specialeffect

// The state a paint draws: up or down (any other value draws the face only).
namespace paintstate {
inline constexpr std::uint8_t Up = 0;
inline constexpr std::uint8_t Down = 2;
}  // namespace paintstate

// The caption painter's colour modes.
namespace captionmode {
inline constexpr std::uint8_t Normal = 0;
inline constexpr std::uint8_t Over = 1;
inline constexpr std::uint8_t Pressed = 2;
inline constexpr std::uint8_t Engraved = 3;
inline constexpr std::uint8_t ShadowColoured = 4;
inline constexpr std::uint8_t DisabledGradient = 5;     // type 3
inline constexpr std::uint8_t DisabledGradientBar = 6;  // type 14
inline constexpr std::uint8_t PressedGradientBar = 7;   // type 14
}  // namespace captionmode

// The picture painter's modes: after the up, pressed and disabled looks.
namespace picturemode {
inline constexpr std::uint8_t Up = 0;
inline constexpr std::uint8_t Pressed = 1;
inline constexpr std::uint8_t Disabled = 2;
}  // namespace picturemode

}  // namespace installer::controls
