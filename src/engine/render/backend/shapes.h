#pragma once

#include "engine/render/backend/pen.h"

/// The kinds of smooth-edged shape that all others are made of.
namespace thistlecap::shapes {

/// A box with elliptical corners; with the largest radii, an ellipse.
struct Box {
    Rect rect;
    Vec2 radii;
    float rim = 0;  ///< If above 0, only this much of it is painted, from its edge inwards.
    float blur = 0; ///< The width of its edge.
};

struct StrokePoint {
    Vec2 position;
    float radius;
    Color color;
    float depth = 0; ///< Added to its depth in clip space.
};

void paintBox(Pen& pen, const Box& box, Color top, Color bottom);
/// An ellipse that shades from its centre to its edge.
void paintGlow(Pen& pen, Vec2 centre, Vec2 radii, Color inner, Color outer);
/// A stroke with round ends and joins.
void paintStroke(Pen& pen, std::vector<StrokePoint> points, bool closed);
/// A filled outline.
void paintPolygon(Pen& pen, std::span<const Vec2> points, Color color);
/// A convex outline that fades out from `blur` inside its edge to `blur` outside.
void paintSoftHull(Pen& pen, std::span<const Vec2> points, Color color, float blur);

} // namespace thistlecap::shapes
