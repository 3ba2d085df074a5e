#pragma once
// Registers the UI properties that animation clips may animate
// (engine/anim/AnimatedProperty.h): "CanvasGroup.alpha", "Graphic.color"
// (r, g, b, a), "RectTransform.anchoredPosition" and "RectTransform.sizeDelta"
// (x, y) and "Image.fillAmount". RegisterUiComponents calls it.

namespace engine {

void RegisterUiAnimatedProperties();

}  // namespace engine
