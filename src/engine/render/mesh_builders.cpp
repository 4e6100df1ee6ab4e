/*
 * Builds triangle meshes from formulas. Round shapes describe half of their cross-section as a
 * Profile, running from bottom to top with normals outwards, and `revolved` swings it about the y
 * axis. Boxes, quads and the rims of extruded plates make their own grids. Both ways end in
 * `addSheet`, which lays rows and columns of vertices and leaves it to `addTriangle` to choose the
 * winding from the normals. So a builder need not care about the order of corners, but its normals
 * must point out of the solid, or the triangles will face inwards.
 */
#include "engine/render/backend/outline.h"
#include "engine/render/mesh.h"

namespace thistlecap {
namespace {

constexpr float sharpestSmoothCorner = 50;
constexpr int bevelSteps = 2;

/// A point of a cross-section.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

float share(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// Adds a triangle facing the way of its normals, unless it has no area.
void addTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The sign of `agreement` tells whether the winding matches the normals. It is exactly 0 where
    // corners coincide, as at a sphere's pole, where a whole row is one point and half the
    // triangles of its cells vanish.
    const auto& at = mesh.vertices;
    const Vec3 face = cross(at[b].position - at[a].position, at[c].position - at[a].position);
    const float agreement = dot(face, at[a].normal + at[b].normal + at[c].normal);
    if (agreement < 0)
        std::swap(b, c);
    if (agreement != 0)
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Adds a sheet of vertices, each made by `vertexAt(row, column)`.
template <class Maker>
void addSheet(Mesh& mesh, std::size_t rows, std::size_t columns, Maker vertexAt) {
    // Vertices go in row by row, so `added - 1` is the left neighbour and `added - stride` the one
    // in the row before. That holds only while `vertexAt` adds no vertices itself. Counting from
    // the mesh's present size lets sheets follow one another in one mesh.
    const auto stride = static_cast<std::uint32_t>(columns);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const auto added = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back(vertexAt(row, column));
            if (row > 0 && column > 0) {
                addTriangle(mesh, added, added - 1, added - stride - 1);
                addTriangle(mesh, added, added - stride - 1, added - stride);
            }
        }
    }
}

void addArc(Profile& profile, Vec2 centre, float radius, float from, float to, int steps) {
    // Angles are in degrees, and both ends are included: from -90 to 0 in 2 steps gives points at
    // -90, -45 and 0.
    for (int step = 0; step <= steps; ++step) {
        Vec2 normal = direction(mix(from, to, share(step, steps)));
        if (std::abs(normal.x) < 1e-5f) // So that a pole closes exactly.
            normal.x = 0;
        profile.push_back({centre + normal * radius, normal});
    }
}

/// The normals at a corner, to the right of its way: one if it is smooth, else one for each edge.
std::vector<Vec2> cornerNormals(Vec2 in, Vec2 out) {
    const auto normalOf = [](Vec2 way) { return unit(-outline::leftOf(way)); };
    // A repeated point leaves an edge of zero length, which is treated like an end: the sum below
    // is then just the other edge. For a smooth corner the sum does the weighing: edges (4, 0) and
    // (0.7, 0.7) give (4.7, 0.7), a tilt of about 8 degrees from the long edge instead of 22.5.
    const bool isEnd = in == Vec2(0) || out == Vec2(0);
    // The longer edge weighs more, so that a flat face beside a small rounding stays flat.
    if (isEnd || dot(unit(in), unit(out)) > std::cos(radians(sharpestSmoothCorner)))
        return {normalOf(in + out)};
    return {normalOf(in), normalOf(out)};
}

Mesh revolved(const Profile& profile, int segments) {
    const auto columns = static_cast<std::size_t>(std::max(segments, 3));
    Mesh mesh;
    // The last column repeats the first one's place, exactly so thanks to the remainder, but with
    // u = 1 instead of 0. Without it the last strip would run the picture backwards. The profile
    // needs two points or more, as v divides by its size less one.
    addSheet(mesh, profile.size(), columns + 1, [&](std::size_t row, std::size_t column) {
        const Vec2 way = direction(360 * share(column % columns, columns));
        const auto swung = [way](Vec2 point) { return Vec3(point.x * way.x, point.y, point.x * way.y); };
        const Vec2 uv(share(column, columns), 1 - share(row, profile.size() - 1));
        return Mesh::Vertex{swung(profile[row].position), swung(profile[row].normal), uv};
    });
    return mesh;
}

/// Where the facets of a rounded box's face begin and end, along one axis.
std::vector<float> facetEdges(float half, float radius, int steps) {
    if (radius <= 0)
        return {-half, half};
    // The tangent spaces the edges so that the normals, which point from the inner box to the
    // cube, turn by equal angles. With half 1, radius 0.5 and 2 steps the edges are -1, -0.71,
    // -0.5, 0.5, 0.71 and 1; the wide middle facet is the flat part.
    std::vector<float> edges;
    for (int step = 0; step <= steps; ++step) {
        const float edge = half - radius + radius * std::tan(radians(45 * share(step, steps)));
        edges.insert(edges.begin(), -edge);
        edges.push_back(edge);
    }
    return edges;
}

/// The rim of a plate as (outwards, along its axis), from one face to the other.
Profile rimProfile(float thickness, float bevel) {
    // Outwards, 0 is the widest place and negative values lie further in. Thickness 2 with bevel
    // 0.25 runs from (-0.25, -1) through (0, -0.75) and (0, 0.75) to (-0.25, 1).
    const float half = thickness / 2;
    if (bevel <= 0)
        return {{{0, -half}, {1, 0}}, {{0, half}, {1, 0}}};
    Profile profile;
    addArc(profile, {-bevel, bevel - half}, bevel, -90, 0, bevelSteps);
    addArc(profile, {-bevel, half - bevel}, bevel, 0, 90, bevelSteps);
    return profile;
}

} // namespace

Mesh Mesh::quad(Vec2 size) {
    Mesh mesh;
    // Two sheets in the same place with opposite normals, so that the quad has a front to either
    // side. They share their uv, so a picture reads mirrored from one of them.
    for (const float side : {-1.f, 1.f})
        addSheet(mesh, 2, 2, [&](std::size_t row, std::size_t column) {
            const Vec2 uv(column, row);
            return Vertex{Vec3((uv - 0.5f) * Vec2(size.x, -size.y), 0), {0, 0, side}, uv};
        });
    return mesh;
}

Mesh Mesh::box(Vec3 size) {
    return roundedBox(size, 0);
}

Mesh Mesh::roundedBox(Vec3 size, float radius, int steps) {
    const Vec3 half = glm::abs(size) / 2.f;
    // A radius beyond the shortest half side would turn the inner box inside out.
    radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
    Mesh mesh;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        const int across = axis == 0 ? 2 : 0;
        const int upwards = axis == 1 ? 2 : 1;
        Vec3 outwards(0);
        outwards[axis] = face % 2 == 0 ? -1 : 1;
        // So that a picture is not mirrored on any face.
        const float sense = axis == 2 ? -outwards[axis] : outwards[axis];
        const std::vector<float> columns = facetEdges(half[across], radius, std::max(steps, 1));
        const std::vector<float> rows = facetEdges(half[upwards], radius, std::max(steps, 1));
        addSheet(mesh, rows.size(), columns.size(), [&](std::size_t row, std::size_t column) {
            Vec3 onCube = outwards * half;
            onCube[across] = columns[column];
            onCube[upwards] = rows[row];
            // The cube's point is pulled back to the nearest point of the box that is smaller by
            // the radius, then pushed out by the radius along the way between them. On the flat
            // part that way is straight outwards; near edges and corners it fans out. With no
            // radius the two points coincide and have no direction, hence `outwards`.
            const Vec3 core = glm::clamp(onCube, radius - half, half - radius);
            const Vec3 normal = radius > 0 ? glm::normalize(onCube - core) : outwards;
            // The lower limit keeps a box without depth from dividing by zero.
            const Vec3 inCube = onCube / glm::max(2.f * half, 1e-6f);
            return Vertex{
                core + normal * radius, normal, {0.5f + sense * inCube[across], 0.5f - inCube[upwards]}};
        });
    }
    return mesh;
}

Mesh Mesh::sphere(float radius, int segments) {
    Profile profile;
    addArc(profile, {0, 0}, radius, -90, 90, std::max(segments / 2, 2));
    return revolved(profile, segments);
}

Mesh Mesh::cylinder(float radius, float height, float bevel, int segments) {
    // Limited so that the two bevels fit on the height and do not cross the axis.
    bevel = std::min({bevel, radius, height / 2});
    // Without a bevel the rim's points come twice, with the end's normal and with the side's,
    // which keeps the edge hard. With one, the arcs already start and end with the normals of the
    // flat ends.
    Profile profile{{{0, -height / 2}, {0, -1}}};
    if (bevel <= 0)
        profile.push_back({{radius, -height / 2}, {0, -1}});
    for (const ProfilePoint& point : rimProfile(height, bevel))
        profile.push_back({point.position + Vec2(radius, 0), point.normal});
    if (bevel <= 0)
        profile.push_back({{radius, height / 2}, {0, 1}});
    profile.push_back({{0, height / 2}, {0, 1}});

    // A picture is printed on its ends, as on a coin.
    Mesh mesh = revolved(profile, segments);
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = 0.5f + Vec2(vertex.position.x, -vertex.position.z) / std::max(2 * radius, 1e-6f);
    return mesh;
}

Mesh Mesh::capsule(float radius, float height, int segments) {
    // `height` includes the round ends: height 3 and radius 0.5 put their centres at -1 and 1. A
    // height below twice the radius gives a plain sphere. The gap between the two arcs becomes the
    // straight side.
    const Vec2 toEnd(0, std::max(height / 2 - radius, 0.f));
    const int steps = std::max(segments / 4, 2);
    Profile profile;
    addArc(profile, -toEnd, radius, -90, 0, steps);
    addArc(profile, toEnd, radius, 0, 90, steps);
    return revolved(profile, segments);
}

Mesh Mesh::torus(float radius, float tubeRadius, int segments) {
    Profile profile;
    // The tube's outline starts and ends on the side facing the axis, so the picture's seam lies
    // in the hole.
    addArc(profile, {radius, 0}, tubeRadius, -180, 180, std::clamp(segments / 3, 6, 12));
    return revolved(profile, segments);
}

Mesh Mesh::lathe(const std::vector<Vec2>& points, int segments) {
    if (points.size() < 2)
        return {};
    Profile profile;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points should run upwards along the outside, since the normals lie to the right of the
        // way. A sharp corner goes in twice, once for each normal.
        const Vec2 in = i > 0 ? points[i] - points[i - 1] : Vec2(0);
        const Vec2 out = i + 1 < points.size() ? points[i + 1] - points[i] : Vec2(0);
        for (Vec2 normal : cornerNormals(in, out)) {
            // On the axis a normal leaning more to y than to x is set upright, so that the columns
            // agree there and a dome closes without a crease. A steep tip, as of a cone, keeps its
            // slanted normals.
            const bool closesSmoothly = points[i].x == 0 && std::abs(normal.x) < std::abs(normal.y);
            profile.push_back({points[i], closesSmoothly ? unit(Vec2(0, normal.y)) : normal});
        }
    }
    return revolved(profile, segments);
}

Mesh Mesh::extruded(const std::vector<Vec2>& points, float depth, float bevel) {
    const std::vector<Vec2> tidy = outline::tidied(points);
    if (tidy.size() < 3)
        return {};
    bevel = std::clamp(bevel, 0.f, std::abs(depth) / 2);
    const auto inset = [&](std::size_t corner, float by) {
        return tidy[corner] - outline::mitre(tidy, corner) * by;
    };

    std::vector<std::pair<std::size_t, Vec2>> round; // Each corner with each of its normals.
    for (std::size_t i = 0; i < tidy.size(); ++i) {
        const Vec2 before = tidy[(i + tidy.size() - 1) % tidy.size()];
        for (const Vec2 normal : cornerNormals(tidy[i] - before, tidy[(i + 1) % tidy.size()] - tidy[i]))
            round.emplace_back(i, normal);
    }
    Mesh mesh;
    const Profile rim = rimProfile(depth, bevel);
    // The rim's rows climb the thickness and its columns go round the outline, with the first one
    // repeated to close the ring. A level's outward place is 0 or negative, so its negation is how
    // far the mitre pulls the corner in.
    addSheet(mesh, rim.size(), round.size() + 1, [&](std::size_t row, std::size_t column) {
        const auto& [corner, normal] = round[column % round.size()];
        const ProfilePoint& level = rim[row];
        return Vertex{Vec3(inset(corner, -level.position.x), level.position.y),
                      Vec3(normal * level.normal.x, level.normal.y)};
    });

    const std::vector<std::uint32_t> cap = outline::triangulate(tidy);
    for (const float side : {-1.f, 1.f}) {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        // The caps get vertices of their own, because their normals point straight along z. Inset
        // by the bevel, they meet the rim's first and last rows. Both use the same triangles, and
        // `addTriangle` turns those of one side round.
        for (std::size_t i = 0; i < tidy.size(); ++i)
            mesh.vertices.push_back({Vec3(inset(i, bevel), side * depth / 2), {0, 0, side}});
        for (std::size_t i = 0; i < cap.size(); i += 3)
            addTriangle(mesh, base + cap[i], base + cap[i + 1], base + cap[i + 2]);
    }

    // Measured once the rim and both caps are in, so that the picture spans the whole front, with
    // its top left corner at (0, 0).
    const Bounds box = mesh.bounds();
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = Vec2(vertex.position.x - box.min.x, box.max.y - vertex.position.y) / Vec2(box.size());
    return mesh;
}

} // namespace thistlecap
