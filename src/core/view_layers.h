#pragma once

/// The view layers, each shown by a camera of its own. A layer's number is also its camera's order.
namespace view_layer {
constexpr int kWorld = 0;         ///< The board or the room.
constexpr int kHud = 1;           ///< The running scene's interface.
constexpr int kFlights = 2;       ///< What flies from the board to the interface, in the board's coordinates.
constexpr int kPopups = 3;        ///< The popup stack.
constexpr int kTutorialMask = 4;  ///< The holes of the tutorial overlay, drawn into a texture.
constexpr int kTutorial = 5;
constexpr int kLoading = 6;
constexpr int kServices = 7;       ///< Ads, the consent form and the store's sheet, above all but the toast.
constexpr int kLevelBackdrop = 8;  ///< The exception: its camera draws first, behind the board.
constexpr int kToast = 9;          ///< Over every popup, the services' sheets among them, so that it can be read.
}  // namespace view_layer
