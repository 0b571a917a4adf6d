#pragma once
// The drawing model the board and card drawing are written against: a current brush colour,
// a pen with a style, a copy mode and a font, over a QPainter on a QImage (RGB32). Colours are
// 0x00BBGGRR values. Rectangles are given as left, top, right, bottom with right and bottom
// exclusive, as the classic drawing calls take them.

#include <cstdint>
#include <memory>
#include <string>

#include <QImage>
#include <QRect>

class QFont;
class QFontMetrics;
class QPainter;

using COLOR = std::uint32_t;
constexpr COLOR MakeColor(int red, int green, int blue)
{
    return COLOR(red & 0xFF) | COLOR(green & 0xFF) << 8 | COLOR(blue & 0xFF) << 16;
}
constexpr COLOR COLOR_WHITE_RGB = MakeColor(255, 255, 255);
constexpr COLOR COLOR_BLACK_RGB = MakeColor(0, 0, 0);
QColor ToQColor(COLOR color);
COLOR FromQColor(const QColor &color);

// The picture scaled to width x height (RGB32) as StretchDraw draws it into a rectangle of
// that size: nearest neighbour, each pixel taking the source pixel under its centre. Null when
// either is empty.
QImage StretchPicture(const QImage &picture, int width, int height);

// The one font of the board's text, made once for the run.
const QFont &CanvasFont();

enum PEN_STYLE { PEN_SOLID, PEN_DASH, PEN_DOT, PEN_CLEAR };
enum COPY_MODE { COPY_SOURCE, COPY_DEST_INVERT };

class CANVAS {
public:
    // Draws on target, which must outlive the canvas and be of format RGB32.
    explicit CANVAS(QImage &target);
    ~CANVAS();
    CANVAS(const CANVAS &) = delete;
    CANVAS &operator=(const CANVAS &) = delete;

    QImage &Image() { return target; }
    int Width() const { return target.width(); }
    int Height() const { return target.height(); }

    // Defaults: white brush, solid black pen one pixel wide, copy mode source.
    void SetBrushColor(COLOR color) { brushColor = color; }
    COLOR BrushColor() const { return brushColor; }
    void SetPenColor(COLOR color) { penColor = color; }
    COLOR PenColor() const { return penColor; }
    void SetPenStyle(PEN_STYLE style) { penStyle = style; }
    PEN_STYLE PenStyle() const { return penStyle; }
    void SetCopyMode(COPY_MODE mode) { copyMode = mode; }
    COPY_MODE CopyMode() const { return copyMode; }

    // Fills [left, right) x [top, bottom) with the brush.
    void FillRect(int left, int top, int right, int bottom);
    // Outlines [left, right) x [top, bottom) with the pen (the outline lies on the rectangle's
    // outermost pixels) and fills the inside with the brush. With a clear pen there is no outline
    // and the fill covers [left, right - 1) x [top, bottom - 1): one pixel short on the right and
    // at the bottom.
    void Rectangle(int left, int top, int right, int bottom);
    // Writes text (bytes shown as Latin-1) with its top-left corner at (x, y) in the canvas
    // font, on an opaque background of the brush colour, in black. Nothing outside the text's
    // box (TextExtent) changes.
    void TextOut(int x, int y, const std::string &text);
    // The size of the box TextOut fills for that text.
    QSize TextExtent(const std::string &text) const;
    // Draws the whole picture scaled into [left, right) x [top, bottom), under the copy mode.
    void StretchDraw(int left, int top, int right, int bottom, const QImage &picture);
    // Copies the source rectangle of the picture at its own size to the destination rectangle
    // (the same size as the source), under the copy mode: COPY_DEST_INVERT inverts every
    // destination pixel whatever the source holds.
    void CopyRect(int destLeft, int destTop, int destRight, int destBottom, const QImage &picture, int srcLeft,
                  int srcTop, int srcRight, int srcBottom);

    // An area that the drawing to come paints over whole: until it is set back to an empty
    // rectangle, fills (of FillRect and Rectangle) leave it alone, as nothing of them would
    // show there.
    void SetCoveredArea(const QRect &area) { covered = area; }

    // Ends any painting in progress, so that Image() shows everything drawn so far.
    void Flush();

private:
    QPainter &Painter();
    const QFontMetrics &Metrics() const;
    // The drawing primitives under the public calls. They take 64-bit coordinates, so edges
    // such as right - 1 never overflow, and clip to the image themselves.
    void FillSpan(long long left, long long top, long long right, long long bottom, COLOR color);
    void InvertSpan(long long left, long long top, long long right, long long bottom);
    void PatternedEdge(bool horizontal, long long fixed, long long from, long long to);

    QImage &target;
    std::unique_ptr<QPainter> painter;
    mutable std::unique_ptr<QFontMetrics> metrics; // of the font on this canvas, once asked for
    COLOR brushColor = COLOR_WHITE_RGB;
    COLOR penColor = COLOR_BLACK_RGB;
    PEN_STYLE penStyle = PEN_SOLID;
    COPY_MODE copyMode = COPY_SOURCE;
    QRect covered;
};
