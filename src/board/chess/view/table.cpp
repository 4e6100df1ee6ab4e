/*
 * Builds the board's surroundings and switches them between a solid and a flat look. The
 * constructor lays everything out in squares under stand_, whose scale turns squares into world
 * units. It places neither the camera nor the stand: setLook() does that, and so must be called
 * before the table is seen. The view shares its object with the frame, the trays and the
 * lettering, so turning that object turns them together, and onLateFrame() then corrects the parts
 * that must not turn.
 */
#include "board/chess/view/table.h"

#include "board/chess/view/palette.h"
#include "engine/animation/tween.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::chess {
namespace {

// In squares.
constexpr float margin = 0.42f;
constexpr float trayWidth = 0.62f;
constexpr float trayLip = 0.13f;
constexpr float frameCorner = 0.3f;
constexpr float frameThickness = 0.5f;
constexpr float trayScale = 0.87f;

// In the world.
constexpr float frameHeight = 5.3f;
constexpr Vec3 solidEye{0, -2.28f, -12.58f};
constexpr float solidPitch = -23.46f;
constexpr float solidFieldOfView = 23.2f;
constexpr float solidDistance = 13.7f;
constexpr float solidLean = 13; // The board leans away, which shows more of the pieces' outlines.
// Half of the frame's height is 2.65, so the flat look leaves about 0.24 free above and below it.
constexpr float flatHalfHeight = 2.89f;

constexpr int frameOrder = -2;

void paintFrameTop(Painter& painter, Vec2 frame, Vec2 squares) {
    painter.box({.size = frame - 0.1f}, frameCorner - 0.05f, frameWood.top);
    painter.boxOutline({.size = frame - 0.12f}, frameCorner - 0.06f, 0.03f, mix(frameWood.top, white, 0.18f));
    painter.box({.size = squares + 0.1f}, 0.11f, frameWood.side);
    for (float side : {-1.f, 1.f}) {
        // For an 8 by 8 board the frame is 10.34 wide, so a tray's centre is at 5.17 - 0.13 - 0.31
        // = 4.73. It then spans 4.42 to 5.04, starting where the margin round the squares ends.
        const Vec2 centre{side * (frame.x / 2 - trayLip - trayWidth / 2), 0};
        ui::paintWell(painter, {centre, {trayWidth - 0.04f, squares.y + 0.3f}}, 0.22f, darkWood);
    }
}

// Makes the frame's body by extruding a rectangle with rounded corners. Each corner is a quarter
// circle of six points, both ends included, and the straight sides come from joining one corner's
// last point to the next one's first.
Mesh frameBody(Vec2 size) {
    constexpr int cornerSteps = 5;
    constexpr float belowTop = 0.02f;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const float angle = 90.f * static_cast<float>(corner);
        // The sign of the diagonal direction picks the quadrant, and the arc's centre lies one
        // radius in from both edges there.
        const Vec2 centre = glm::sign(direction(angle + 45)) * (size / 2.f - frameCorner);
        for (int step = 0; step <= cornerSteps; ++step)
            outline.push_back(centre +
                              frameCorner * direction(angle + 90.f * static_cast<float>(step) / cornerSteps));
    }
    // Larger z is farther below the board, so this puts the body's top 0.02 under the painted
    // frame instead of in the same plane.
    return Mesh::extruded(outline, frameThickness, 0.06f).moved({0, 0, frameThickness / 2 + belowTop});
}

} // namespace

// An 8 by 8 board gets a frame of 8 + 2 * (0.42 + 0.62 + 0.13) = 10.34 by 8 + 2 * 0.42 = 8.84.
// squaresSize_ must stay declared before frameSize_, which is computed from it.
Table::Table(int width, int height)
    : squaresSize_(width, height),
      frameSize_(squaresSize_ + 2.f * Vec2(margin + trayWidth + trayLip, margin)) {
    camera_ = object().child("MainCamera").add<Camera>(Camera::Perspective{solidFieldOfView});
    camera_->halfHeight = flatHalfHeight;
    // The board's centre is 13.7 from the eye in both looks, well between the two planes.
    camera_->nearPlane = 5;
    camera_->farPlane = 30;
    camera_->viewport = Rect{stageCentre, {1460, 1080}};
    object().add<Sun>(Vec3(0.5f, 0.35f, 0.8f));

    // Fits the frame to a fixed height in the world whatever the number of squares: at 8.84
    // squares high the scale is 5.3 / 8.84, or about 0.6.
    stand_ = object().child("stand").scaled(frameHeight / frameSize_.y);
    Object& board = stand_->child("board");
    const auto paintSide = [this](Painter& painter) {
        ui::paintSlab(painter, {.size = frameSize_}, frameCorner, frameWood, 0.14f);
    };
    flatSide_ = board.child("flat side").add<Drawing>(paintSide, frameOrder).object();
    solidSide_ = board.child("solid side").add<Model>(frameBody(frameSize_), frameWood.top).object();
    solidSide_->add<GroundShadow>(euler(solidLean, 0, 0) * Vec3(0, 0, -1));
    // The far pieces rise above the board, and dark ones would be lost against the dark table.
    const auto paintHalo = [this](Painter& painter) {
        painter.glow({0, frameSize_.y / 2}, {0.62f * frameSize_.x, 0.27f * frameSize_.y},
                     ui::mist.withAlpha(0.8f), ui::mist.withAlpha(0));
    };
    // A child of the stand and not of the board, so it stays at the far end when the board is
    // turned.
    halo_ = stand_->child("halo").at(0, 0, frameThickness).add<Drawing>(paintHalo, frameOrder - 1).object();
    board.child("frame").add<Drawing>(
        [this](Painter& painter) { paintFrameTop(painter, frameSize_, squaresSize_); }, frameOrder);

    view_ = board.add<BoardView>();
    // The same x as the well painted for the tray, 4.73 on an 8 by 8 board. The y is 0.3 above the
    // lower edge of the squares, here -3.7.
    const Vec2 trayStart{frameSize_.x / 2 - trayLip - trayWidth / 2, 0.3f - squaresSize_.y / 2};
    view_->whiteDeadPieces.place = board.child("white tray").at(-trayStart.x, trayStart.y).scaled(trayScale);
    view_->blackDeadPieces.place = board.child("black tray").at(trayStart).scaled(trayScale);
    addLettering(width, height);

    const auto paintGlow = [](Painter& painter) {
        painter.softBox({.size = Vec2(0.95f)}, 0.3f, 0.25f, ui::red.top);
    };
    checkGlow_ = board.child("check glow").hide().add<Drawing>(paintGlow, -1).object();
    // Runs on without end, so markCheck() has only to show or hide the glow.
    tween::scale(*checkGlow_, 1.15f, 0.45f).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
}

void Table::addLettering(int width, int height) {
    // Half of the squares and one margin, which is the middle of the margin strip: 4.21 on an 8 by
    // 8 board, between 4 and 4.42.
    const Vec2 edge = (squaresSize_ + margin) / 2.f;
    const auto add = [this](const std::string& text, Vec2 place) {
        Label& letter = ui::label(view_->object(), text, place, {.size = 0.32f, .color = lightWood});
        letters_.emplace_back(letter.object());
    };
    // Letters and numbers go on both opposite edges, which makes 32 labels on an 8 by 8 board.
    for (float side : {-1.f, 1.f}) {
        for (int file = 0; file < width; ++file)
            add({static_cast<char>('a' + file)}, {ui::spread(file, width, 1), side * edge.y});
        for (int rank = 0; rank < height; ++rank)
            add(std::to_string(rank + 1), {side * edge.x, ui::spread(rank, height, 1)});
    }
}

void Table::setLook(bool displayAs3d) {
    Object& eye = camera_->object();
    camera_->orthographic = !displayAs3d;
    // The eye must be turned before the stand is placed, because the lines below read its forward
    // and up directions.
    eye.at(solidEye).turned({displayAs3d ? solidPitch : 0, 0, 0});
    // Setting the stand along the line of sight keeps the board in the middle of the view in
    // either look. The pitch and the lean have opposite signs, so the solid board is seen 23.46 +
    // 13 = 36.46 degrees off square.
    stand_->at(solidEye + eye.forward() * solidDistance).turned({displayAs3d ? solidLean : 0, 0, 0});
    stand_->move(eye.up() * 0.04f);
    flatSide_->setShown(!displayAs3d);
    solidSide_->setShown(displayAs3d);
    halo_->setShown(displayAs3d);
}

void Table::markCheck(std::optional<Square> square) {
    checkGlow_->setShown(square.has_value());
    // Negative z is towards the viewer, so the glow lies just above the board's surface.
    if (square)
        checkGlow_->at(view_->placeOf(*square), -0.01f);
}

// However the board is turned, its letters stay upright and its painted side stays below it.
void Table::onLateFrame() {
    // The letters are children of the turning object, so the inverse of its rotation cancels the
    // turn.
    const Quat upright = inverted(view_->object().localRotation);
    for (const auto& letter : letters_)
        letter->localRotation = upright;
    // Mirroring is enough, as the slab looks the same from left to right.
    flatSide_->localScale.y = view_->object().up().y < 0 ? -1 : 1;
}

} // namespace thistlecap::chess
