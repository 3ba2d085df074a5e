#pragma once
// Drawing into textures: Blit runs a material's canvas program over every
// pixel of a target (the developer panel's chart draws this way), CopyTexture
// copies one texture's applied pixels into another of the same size.

namespace engine {

class Material;
class RenderTexture;
class Texture;
class Texture2D;

namespace Graphics {

/// Every pixel of `dest` becomes `material`'s program at that point (uv 0..1
/// over the target, v up) times the source's pixel (white without a
/// source or when it is not a Texture2D); the result is applied. A material
/// of no canvas program copies the source (nearest pixel), or fills white.
void Blit(const Texture* source, RenderTexture& dest, const Material& material);
/// `dest` takes `source`'s applied pixels, applied; sizes must match (else
/// logged and nothing is copied).
void CopyTexture(const Texture2D& source, Texture2D& dest);

}  // namespace Graphics

}  // namespace engine
