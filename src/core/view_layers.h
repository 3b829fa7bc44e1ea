#pragma once

/// The view layers, each shown by a camera of its own. A layer's number is also its camera's order.
namespace view_layer {
constexpr int kWorld = 0;         ///< The board or the room.
constexpr int kHud = 1;           ///< The running scene's interface.
constexpr int kPopups = 2;        ///< The popup stack and the toast.
constexpr int kTutorialMask = 3;  ///< The holes of the tutorial overlay, drawn into a texture.
constexpr int kTutorial = 4;
constexpr int kLoading = 5;
constexpr int kServices = 6;  ///< Ads, the consent form and the store's sheet, above all else.
}  // namespace view_layer
