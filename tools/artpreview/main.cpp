// artpreview: renders the app's SVG art with QSvgRenderer (the renderer the app uses),
// checks every file against assets/art/index.json, and writes one PNG per frame, a
// contact sheet and mock-ups of the editing, drawer and start screens.
//
// Convention checked here: every viewBox is 0 0 width height as the index gives it, and
// the index's "offset" says where the art lies in its piece's node (the lane and drawer
// nodes sit at the screen origin, the knob's origin is its centre). A multi-frame piece
// has groups frame1..frameN whose bounds all equal the viewBox.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <map>
#include <memory>

namespace {

// One entry of the index together with its loaded drawing. The renderer is owned here, so a piece
// can be moved but not copied.
struct Piece {
    QString name;
    QString file;
    QRectF viewBox;  // 0 0 width height
    QPointF offset;  // where the art's top-left lies in the piece's node
    // Frames count from 1. With a single frame the whole file is drawn and no frame1 group is
    // needed.
    int frames = 1;
    // The name of another piece whose position is added to this one's, or "screen" or empty for
    // none.
    QString parent;
    // Stays at 0, 0 when the index gives no place.
    QPointF at;
    bool placed = false;
    std::unique_ptr<QSvgRenderer> svg;
};

// Counts the problems of the whole run. Most checks report and carry on, so one run lists them
// all, and main() turns a count above zero into exit status 1.
int errors = 0;

void fail(const QString& msg)
{
    std::fprintf(stderr, "artpreview: %s\n", qPrintable(msg));
    ++errors;
}

bool near(const QRectF& a, const QRectF& b)
{
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01
        && std::abs(a.width() - b.width()) < 0.01 && std::abs(a.height() - b.height()) < 0.01;
}

QString frameId(int f) { return QStringLiteral("frame%1").arg(f); }

// Draws one frame of a piece with its local origin at the painter's origin.
void drawPiece(QPainter& p, const Piece& piece, int frame)
{
    // A piece whose file failed to load is still kept in the map, so it has to draw nothing here.
    if (!piece.svg || !piece.svg->isValid())
        return;
    if (piece.frames > 1) {
        const QString id = frameId(frame);
        // The group's own bounds are the target, so it lands where it stands in the file at its
        // own size. Without them the renderer would stretch it over the whole paint device.
        piece.svg->render(&p, id, piece.svg->boundsOnElement(id));
    } else {
        // The target again equals the size from the index, so one unit of the art is one unit of
        // the painter.
        piece.svg->render(&p, piece.viewBox);
    }
}

void checkerboard(QPainter& p, const QRectF& r, int side)
{
    p.save();
    // Squares at the right and bottom may stick out: 170 units with a side of 8 take 22 squares, 6
    // units too wide. Saving and restoring the painter keeps the clip from affecting later
    // drawing.
    p.setClipRect(r);
    for (int y = 0; y * side < r.height(); ++y)
        for (int x = 0; x * side < r.width(); ++x)
            p.fillRect(QRectF(r.x() + x * side, r.y() + y * side, side, side),
                       ((x + y) % 2) ? QColor(0xDD, 0xDD, 0xDD) : QColor(0xFF, 0xFF, 0xFF));
    p.restore();
}

QImage renderFrame(const Piece& piece, int frame, double scale)
{
    // Rounded up so that a part pixel is not cut off: 50.3 units at scale 2 give 101 columns.
    QImage img(std::ceil(piece.viewBox.width() * scale), std::ceil(piece.viewBox.height() * scale),
               QImage::Format_ARGB32_Premultiplied);
    // A new image has undefined contents, so it must be cleared before art with transparent areas
    // is drawn on it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    // Comes after the scale and so counts in units of the art, not in pixels.
    p.translate(-piece.viewBox.topLeft());
    drawPiece(p, piece, frame);
    return img;
}

// Call load() first: renderAll() and what it calls read the root object and the pieces that load()
// fills in.
class Previewer {
public:
    Previewer(QString artDir, QString outDir) : art_(std::move(artDir)), out_(std::move(outDir)) {}

    // Returns false only when the index itself cannot be read or parsed. Trouble with a single
    // piece is counted by fail() and still gives true, so pictures of the other pieces are
    // written.
    bool load()
    {
        QFile f(art_ + "/index.json");
        if (!f.open(QIODevice::ReadOnly)) {
            fail("cannot read index.json");
            return false;
        }
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
        if (doc.isNull()) {
            fail("index.json: " + err.errorString());
            return false;
        }
        root_ = doc.object();
        for (const QJsonValue& v : root_.value("pieces").toArray())
            addPiece(v.toObject());
        // Runs after the loop because it compares the folder with the complete set of pieces.
        checkUnlisted();
        return true;
    }

    void renderAll()
    {
        QDir().mkpath(out_);
        for (const auto& [name, piece] : pieces_) {
            // Art up to 320 units on its longer side is drawn at double size: 320 by 100 gives 640
            // by 200 pixels, while 321 wide stays 1:1.
            const double scale = std::max(piece->viewBox.width(), piece->viewBox.height()) <= 320 ? 2.0 : 1.0;
            for (int f = 1; f <= piece->frames; ++f) {
                // Pieces with several frames get the frame number in the file name, such as
                // move_btn_3.png.
                const QString file = piece->frames > 1 ? QStringLiteral("%1/%2_%3.png").arg(out_, name).arg(f)
                                                       : QStringLiteral("%1/%2.png").arg(out_, name);
                renderFrame(*piece, f, scale).save(file);
            }
        }
        contactSheet();
        mockups();
        helpPage();
    }

private:
    void addPiece(const QJsonObject& o)
    {
        auto piece = std::make_unique<Piece>();
        piece->name = o.value("name").toString();
        piece->file = o.value("file").toString();
        const QJsonArray size = o.value("size").toArray();
        const QJsonArray offset = o.value("offset").toArray();
        piece->viewBox = QRectF(0, 0, size.at(0).toDouble(), size.at(1).toDouble());
        piece->offset = QPointF(offset.at(0).toDouble(), offset.at(1).toDouble());
        piece->frames = o.value("frames").toInt(1);
        const QJsonObject place = o.value("place").toObject();
        if (!place.isEmpty()) {
            piece->placed = true;
            piece->parent = place.value("parent").toString();
            piece->at = QPointF(place.value("x").toDouble(), place.value("y").toDouble());
        }
        // Takes just the file name from the index and looks for it in the art folder given on the
        // command line, so a folder written in the index has no effect.
        const QString path = art_ + "/" + QFileInfo(piece->file).fileName();
        piece->svg = std::make_unique<QSvgRenderer>(path);
        // A file that did not load has no bounds worth comparing, so it gets this one message in
        // place of several from check().
        if (!piece->svg->isValid()) {
            fail(piece->name + ": cannot load " + path);
        } else {
            check(*piece);
        }
        // Stored even after a failed load, so later lookups find the name and drawPiece() simply
        // leaves the spot empty. A repeated name replaces the earlier piece.
        pieces_[piece->name] = std::move(piece);
    }

    static void check(const Piece& piece)
    {
        if (!near(piece.svg->viewBoxF(), piece.viewBox))
            fail(QStringLiteral("%1: viewBox differs from the index").arg(piece.name));
        // A piece with one frame needs no groups, so only its viewBox is checked.
        if (piece.frames > 1) {
            for (int f = 1; f <= piece.frames; ++f) {
                const QString id = frameId(f);
                if (!piece.svg->elementExists(id))
                    fail(QStringLiteral("%1: %2 missing").arg(piece.name, id));
                else if (!near(piece.svg->boundsOnElement(id), piece.viewBox))
                    fail(QStringLiteral("%1: %2 bounds are not the viewBox").arg(piece.name, id));
            }
            // Looks one number past the end: when the index says 3 frames, a group frame4 is
            // reported.
            if (piece.svg->elementExists(frameId(piece.frames + 1)))
                fail(QStringLiteral("%1: more frames than the index says").arg(piece.name));
        }
    }

    // Finds drawings that lie in the folder without an index entry. The opposite case, an entry
    // without a file, is already reported by addPiece().
    void checkUnlisted()
    {
        QStringList listed;
        for (const auto& [name, piece] : pieces_)
            listed << QFileInfo(piece->file).fileName();
        for (const QString& f : QDir(art_).entryList({"*.svg"}, QDir::Files))
            if (!listed.contains(f))
                fail(f + " is not listed in index.json");
    }

    // Gives null for an unknown name, which put() passes over silently and helpPage() reports. The
    // piece stays owned by the map.
    const Piece* piece(const QString& name) const
    {
        auto it = pieces_.find(name);
        return it == pieces_.end() ? nullptr : it->second.get();
    }

    void contactSheet()
    {
        const int cell = 176, label = 22, cols = 10;
        // The frames are counted first because the height of the image depends on them.
        int count = 0;
        for (const auto& [name, piece] : pieces_)
            count += piece->frames;
        // Rounds up: 41 frames give (41 + 9) / 10 = 5 rows.
        const int rows = (count + cols - 1) / cols;
        QImage sheet(cols * cell, rows * (cell + label), QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(0x30, 0x34, 0x3a));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        QFont font("DejaVu Sans");
        font.setPixelSize(12);
        p.setFont(font);
        int i = 0;
        for (const auto& [name, pc] : pieces_) {
            for (int f = 1; f <= pc->frames; ++f, ++i) {
                // The index i runs on across pieces, so frames fill the grid without gaps. For i =
                // 23 the cell is column 3, row 2, and the box starts at 3 * 176 + 4 = 532 and 2 *
                // 198 + 4 = 400.
                const QRectF box((i % cols) * cell + 4, (i / cols) * (cell + label) + 4, cell - 8, cell - 8);
                checkerboard(p, box, 8);
                // The smaller ratio keeps the proportions and fits both sides: a piece of 84 by 42
                // in the box of 168 is doubled to 168 by 84.
                const double s = std::min(box.width() / pc->viewBox.width(), box.height() / pc->viewBox.height());
                p.save();
                p.translate(box.center().x() - pc->viewBox.width() * s / 2,
                            box.center().y() - pc->viewBox.height() * s / 2);
                p.scale(s, s);
                p.translate(-pc->viewBox.topLeft());
                drawPiece(p, *pc, f);
                // Back to sheet coordinates before the label, which would otherwise be moved and
                // scaled with the art.
                p.restore();
                p.setPen(Qt::white);
                const QString text = pc->frames > 1 ? QStringLiteral("%1 [%2]").arg(name).arg(f) : name;
                p.drawText(QRectF(box.x(), box.bottom() + 2, box.width(), label), Qt::AlignHCenter, text);
            }
        }
        // The painter has to be finished with the image before the image is saved.
        p.end();
        sheet.save(out_ + "/contact.png");
    }

    // Puts a piece at its place (or an explicit point) on a mock screen.
    void put(QPainter& p, const QString& name, int frame = 1, std::optional<QPointF> at = {})
    {
        const Piece* pc = piece(name);
        // An unknown name is skipped, so the rest of the mock screen still gets drawn.
        if (!pc)
            return;
        // An explicit point replaces the place from the index, and the parent's position is then
        // not added either.
        QPointF origin = at.value_or(pc->at);
        // Goes up one level: a piece at (10, 20) in a parent at (0, 900) lands at (10, 920). The
        // parent's own parent and its art offset are not taken into account.
        if (!at && pc->parent != "screen" && !pc->parent.isEmpty()) {
            if (const Piece* parent = piece(pc->parent))
                origin += parent->at;
        }
        p.save();
        p.translate(origin + pc->offset);
        // A frame number beyond the last one draws the last: asking for 10 of a piece with 4
        // frames draws frame 4.
        drawPiece(p, *pc, std::min(frame, pc->frames));
        p.restore();
    }

    static void photo(QPainter& p)
    {
        // A photo of 720 by 540 centred on y = 475, the same size as the editing screen's status
        // line reads.
        const QRectF r(0, 475 - 270, 720, 540);
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        sky.setColorAt(0, QColor(0x8e, 0xc5, 0xfc));
        sky.setColorAt(0.6, QColor(0xe0, 0xc3, 0xfc));
        sky.setColorAt(1, QColor(0x7a, 0xb6, 0x6b));
        p.fillRect(r, sky);
        p.setBrush(QColor(0x4d, 0x8b, 0x45));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(-100, 600, 500, 250));
        p.drawEllipse(QRectF(300, 620, 600, 220));
        p.setBrush(QColor(0xff, 0xe0, 0x80));
        p.drawEllipse(QRectF(520, 260, 90, 90));
    }

    static void statusLine(QPainter& p, const QString& text)
    {
        p.fillRect(QRectF(0, 0, 720, 60), QColor(0xAA, 0xAA, 0xAA));
        // Clears the brush that photo() left set, or drawRect() would fill over the grey bar.
        p.setBrush(Qt::NoBrush);
        p.setPen(QColor(0x55, 0x55, 0x55));
        // The half-unit inset centres the one-wide pen on whole pixels, so the frame comes out
        // sharp and stays inside the bar.
        p.drawRect(QRectF(0.5, 0.5, 719, 59));
        QFont f("DejaVu Sans");
        f.setPixelSize(40);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 720, 60), Qt::AlignCenter, text);
    }

    // The order of the calls is the stacking order: later pieces cover earlier ones, so the
    // background and photo come first and the eraser's bar and point last.
    void editingScreen(QPainter& p, bool sideOpen, bool erasing)
    {
        for (int r = 0; r < 53; ++r)
            for (int c = 0; c < 30; ++c)
                p.fillRect(QRectF(24 * c, 24 * r, 24, 24),
                           (r % 2 == c % 2) ? QColor(0xDD, 0xDD, 0xDD) : QColor(0xAA, 0xAA, 0xAA));
        photo(p);
        statusLine(p, erasing ? "eraser tool" : " W：720 px    H：540 px");
        put(p, "Switch_mc");
        put(p, "move_btn", 3);
        put(p, "rotate1_btn");
        put(p, "scale1_btn");
        put(p, "srcMove_btn", sideOpen ? 2 : 1);
        put(p, "srcRotateR_btn");
        put(p, "srcScale_btn");
        if (sideOpen) {
            put(p, "Switch1_mc");
            put(p, "add_rotate1_btn");
            put(p, "subtract_rotate1_btn");
        }
        put(p, "Lane");
        // Piece numbers in the order of the slots, which is not the numeric order. The loop below
        // takes 18 of them, nine to a row.
        const int lane[] = {1, 14, 4, 2, 3, 5, 8, 16, 25, 26, 30, 6, 7, 22, 24, 27, 28, 34};
        for (int k = 0; k < 18; ++k) {
            // The first nine slots are at y = 950 and the rest at 1070; k = 11 is column 2 of the
            // lower row, at (160, 1070).
            const QPointF slot(80 * (k % 9), k < 9 ? 950 : 1070);
            const int n = lane[k];
            // The slot is passed explicitly, so a place in the index is ignored. While erasing,
            // tool 5 asks for frame 16 to look selected, and put() falls back to its last frame if
            // it has fewer.
            put(p, QStringLiteral("tool_%1").arg(n), (n == 5 && erasing) ? 16 : 1, slot);
        }
        put(p, "Yellow_plate");
        put(p, "Drawer_btn");
        put(p, "ToggleI");
        if (sideOpen)
            put(p, "controlMoveI");
        if (erasing) {
            put(p, "Bar");
            // The blue fill ends at 200 + 180 = 380, exactly where the point is put; the two
            // numbers belong together.
            p.fillRect(QRectF(200, 1215, 180, 30), QColor(0, 0, 0xFF));
            put(p, "MyPoint", 1, QPointF(380, 1230));
        }
    }

    void saveScreen(const QString& file, const std::function<void(QPainter&)>& draw)
    {
        QImage img(720, 1280, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The callback runs before this method returns, so the lambdas in mockups() may capture by
        // reference.
        draw(p);
        p.end();
        img.save(out_ + "/" + file);
    }

    void mockups()
    {
        saveScreen("screen-editing.png", [&](QPainter& p) { editingScreen(p, false, false); });
        saveScreen("screen-side-panel.png", [&](QPainter& p) { editingScreen(p, true, true); });
        saveScreen("screen-drawer.png", [&](QPainter& p) {
            editingScreen(p, false, false);
            // Goes over a complete editing screen. Its cells run seven to a row and begin one cell
            // in from the left: number 16 has column 15 % 7 + 1 = 2 and row 15 / 7 = 2, so its
            // cover starts at x = 160, y = 395.
            put(p, "Drawer");
            // Cells already on the lane are blanked by the drawer cover.
            for (int n : {1, 2, 3, 4, 5, 8, 14, 16, 25, 26, 30})
                p.fillRect(QRectF(80 * ((n - 1) % 7 + 1), 200 + 100 * ((n - 1) / 7) - 5, 80, 100),
                           QColor(0xFF, 0xCC, 0x99));
            // Drawn a second time, because the drawer has just covered the one from the editing
            // screen.
            put(p, "Drawer_btn", 10);
        });
        saveScreen("screen-start.png", [&](QPainter& p) {
            // The colour comes from the index; the green is used when the index has none.
            p.fillRect(QRectF(0, 0, 720, 1280), QColor(root_.value("startScreenColor").toString("#3FAF6C")));
            put(p, "ImageI");
            put(p, "CameraI");
            put(p, "helpI");
            p.fillRect(QRectF(20, 900, 680, 300), Qt::white);
        });
        saveScreen("screen-panel.png", [&](QPainter& p) {
            editingScreen(p, false, false);
            p.fillRect(QRectF(0, 900, 720, 380), QColor(0xF4, 0xF1, 0xEA));
            put(p, "remove_btn", 1, QPointF(0, 900));
            put(p, "ToggleI", 1, QPointF(120, 920));
            put(p, "ToggleI", 2, QPointF(320, 920));
            put(p, "Bar");
            // Ends at 200 + 300 = 500, where the point below is put.
            p.fillRect(QRectF(200, 1215, 300, 30), QColor(0, 0, 0xFF));
            put(p, "MyPoint", 1, QPointF(500, 1230));
        });
    }


    // Lays out assets/help/help.json the way the help page does, as one tall image.
    void helpPage()
    {
        // The help text is looked for next to the art folder, so the two folders must keep that
        // arrangement.
        QFile f(art_ + "/../help/help.json");
        if (!f.open(QIODevice::ReadOnly)) {
            fail("cannot read assets/help/help.json");
            return;
        }
        const QJsonObject help = QJsonDocument::fromJson(f.readAll()).object();
        const QJsonObject layout = help.value("layout").toObject();
        const double width = layout.value("width").toDouble(720);
        const double left = layout.value("left").toDouble(), textLeft = layout.value("textLeft").toDouble();
        const double column = layout.value("column").toDouble();
        const double iconScale = layout.value("iconScale").toDouble(1);
        auto fontOf = [&](const char* key) {
            const QJsonObject o = layout.value(key).toObject();
            // Families after the first supply glyphs it lacks, which the Japanese text may need.
            QFont font(QStringList{"DejaVu Sans", "VL PGothic", "IPAexGothic"});
            font.setPixelSize(o.value("size").toInt(24));
            font.setBold(o.value("bold").toBool());
            // The colour is a string such as "0x333333" read in base 16, prefix included. QColor
            // ignores the alpha of such a number and makes the colour opaque.
            return std::make_pair(font, QColor(QRgb(o.value("color").toString("0x333333").toUInt(nullptr, 16))));
        };
        // The height of the page is known only once everything is laid out, so the image starts
        // very tall and the last step cuts it to size.
        QImage img(width, 20000, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        double y = layout.value("top").toDouble();
        // Measures the wrapped text, draws it and moves the shared y below it. The calls must
        // therefore come in reading order, as each one starts where the last ended.
        auto text = [&](const QString& s, const char* style, double x, double w) {
            auto [font, colour] = fontOf(style);
            p.setFont(font);
            p.setPen(colour);
            const QRectF r = p.boundingRect(QRectF(x, y, w, 4000), Qt::TextWordWrap, s);
            p.drawText(QRectF(x, y, w, r.height()), Qt::TextWordWrap, s);
            y += r.height();
        };
        const QJsonObject title = help.value("title").toObject();
        text(title.value("en").toString() + "  /  " + title.value("ja").toString(), "title", left, column);
        y += layout.value("sectionGap").toDouble();
        for (const QJsonValue& v : help.value("sections").toArray()) {
            const QJsonObject sec = v.toObject();
            // Drops the folder and extension of the icon path, leaving the name under which the
            // piece is kept in the map.
            const QString icon = QFileInfo(sec.value("icon").toString()).completeBaseName();
            const Piece* pc = piece(icon);
            if (!pc) {
                fail("help: no art piece " + icon);
                // Leaves out the whole section, text included, and goes on with the next one.
                continue;
            }
            const double top = y;
            p.save();
            // The longer side is brought down to 100 units but never enlarged: 200 by 50 is halved
            // and 50 by 50 keeps its size, both then multiplied by the icon scale.
            const double s = iconScale * std::min(1.0, 100.0 / std::max(pc->viewBox.width(), pc->viewBox.height()));
            p.translate(left, y);
            p.scale(s, s);
            p.translate(-pc->viewBox.topLeft());
            drawPiece(p, *pc, sec.value("iconFrame").toInt(1));
            p.restore();
            for (const char* lang : {"en", "ja"}) {
                const QJsonObject t = sec.value(lang).toObject();
                if (t.isEmpty())
                    fail("help: a section lacks " + QString(lang));
                // The width makes the text end at left + column, in line with the title and the
                // rule. With left 20, column 680 and textLeft 140 it is 560 wide and ends at 700.
                text(t.value("title").toString(), "heading", textLeft, column - textLeft + left);
                // Wrapped in a std::string so that the characters are compared and not the two
                // pointers.
                text(t.value("body").toString(), std::string(lang) == "ja" ? "bodyJa" : "body", textLeft,
                     column - textLeft + left);
                y += layout.value("languageGap").toDouble();
            }
            // A section is at least as high as its icon's square: from a top of 300 at icon scale
            // 1, text ending at 360 still moves y to 400. The gap is split so that the rule lies
            // in its middle.
            y = std::max(y, top + 100 * iconScale) + layout.value("sectionGap").toDouble() / 2;
            p.fillRect(QRectF(left, y, column, 2), QColor(0xE6, 0xEB, 0xF2));
            y += layout.value("sectionGap").toDouble() / 2;
        }
        p.end();
        // Cuts the tall image down to what was used, with a margin of 40 below.
        img.copy(0, 0, width, y + 40).save(out_ + "/screen-help.png");
    }

    QString art_, out_;
    QJsonObject root_;
    // Sorted by name, which fixes the order of the frames on the contact sheet from run to run.
    std::map<QString, std::unique_ptr<Piece>> pieces_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Fonts and text drawing need the application object, so it comes before anything that paints.
    // It also takes Qt's own options out of the arguments, so the count below sees only what is
    // left.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: artpreview ART_DIR OUT_DIR\n");
        return 2;
    }
    Previewer previewer(argv[1], argv[2]);
    if (previewer.load())
        previewer.renderAll();
    // Looked at after drawing, since the help page can add problems that load() did not find. The
    // status is 0 without problems, 1 with some and 2 for missing arguments.
    if (errors)
        std::fprintf(stderr, "artpreview: %d problem(s)\n", errors);
    else
        std::printf("artpreview: wrote %s\n", argv[2]);
    return errors ? 1 : 0;
}
