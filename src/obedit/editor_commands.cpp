/*
 * Defines the editor's commands as data: their texts, their places in the menus and on the
 * toolbar, and the pictures on the buttons. EditorFrame builds its command table from the rows,
 * fills the menus and toolbar from the lists, and asks for an icon for each row. The EditorCommand
 * values tie these together, so a new command needs a row and a place in a list, and a toolbar
 * command needs a picture too.
 */
#include "obedit/editor_commands.h"

#include "shell/document/icon_painter.h"

namespace dunmarch {
namespace {

using enum EditorCommand;

// An ampersand marks the letter that picks the item in its menu, and these letters differ within
// each menu: File uses N, O, S, A, L, P, F and X.
constexpr auto rows = std::to_array<CommandRow<EditorCommand>>({
    {New, "&New", "Create new Order of Battle", "New Order of Battle"},
    {Open, "&Open...", "Open existing Order of Battle", "Old Order of Battle"},
    {Save, "&Save", "Save current Order of Battle", "Save Order of Battle"},
    {SaveAs, "Save &As...", "Save current Order of Battle under different filename", "Save Order of Battle As"},
    {SaveAll, "Save A&ll...", "Save all component definitions in OB", "Save All"},
    {Print, "&Print...", "Print Order of Battle to file", "Print Order of Battle"},
    {FixIndexing, "&Fix Indexing Errors", "Fix problems with indexing in file", "Fix Indexing"},
    {Exit, "E&xit", "Exit Order of Battle Editor", "Exit"},
    {UpdateValues, "Update &Values", "Update all non-strength values using current component definitions",
     "Update Values"},
    {UpdateUnitValue, "Update &Unit Value", "Update non-strength value of selected unit", "Update Unit Values"},
    {ChangeName, "&Change Name", "Change the name of a component", "Change Name"},
    {UpdateStrength, "Update &Strength", "Update all strength values using current component definitions",
     "Update Strength"},
    {UpdateUnitStrength, "Update Unit S&trength", "Update strength value of selected unit", "Update Unit Strength"},
    {Add, "&Add", "Add data to selected item", "Add Data"},
    {Edit, "&Edit", "Edit data associated with selected item", "Edit Data"},
    {Delete, "&Delete", "Delete data associated with selected item", "Delete Data"},
    {Copy, "&Copy", "Copy data associated with selected item", "Copy Data"},
    {Paste, "&Paste", "Paste deleted data into selected item", "Paste Data"},
    {Raise, "&Raise", "Raise data in its list", "Raise Data"},
    {Lower, "&Lower", "Lower data in its list", "Lower Data"},
    {Find, "&Find", "Find string in data", "Find"},
    {FindNext, "Find &Next", "Find next string in data", "Find Next"},
    {HelpContents, "&Contents", "Display help file contents", "Help File", "F1"},
    {About, "&About", "Display info about program", "About"},
});

// The corner is the top left one, and y grows downwards: {1.5, 1.5} makes a counter that reaches
// to 13.5 across and 10.5 down.
void drawCounter(IconPainter& icon, QPointF corner, QRgb fill = IconPainter::paper) {
    icon.unitSymbol({corner, QSizeF(12, 9)}, fill);
}

void drawAddIcon(IconPainter& icon) {
    const QRgb colour = QColor(IconPainter::green).darker(140).rgb();
    drawCounter(icon, {1.5, 1.5});
    // The plus spans 10 to 18 across and 10.5 to 18.5 down, so it starts at the counter's lower
    // edge.
    icon.line({{10, 14.5}, {18, 14.5}}, colour, 2.6);
    icon.line({{14, 10.5}, {14, 18.5}}, colour, 2.6);
}

void drawEditIcon(IconPainter& icon) {
    drawCounter(icon, {1.5, 1.5});
    icon.polygon({{6, 18.5}, {7, 14.5}, {15.5, 6}, {18.5, 9}, {10, 17.5}}, IconPainter::gold);
}

void drawDeleteIcon(IconPainter& icon) {
    drawCounter(icon, {1.5, 1.5});
    icon.line({{11, 11}, {18, 18}}, IconPainter::red, 2.6);
    icon.line({{18, 11}, {11, 18}}, IconPainter::red, 2.6);
}

void drawCopyIcon(IconPainter& icon) {
    drawCounter(icon, {1.5, 2.5});
    // Painted second, so that it covers the lower right part of the first counter and the two read
    // as a stack.
    drawCounter(icon, {6.5, 8.5}, IconPainter::gold);
}

void drawPasteIcon(IconPainter& icon) {
    // Painted from back to front: the brown board, the grey clip over its top edge, then the
    // counter.
    icon.box({1.5, 3.5, 12, 14}, IconPainter::brown);
    icon.box({4.5, 1.5, 6, 4}, IconPainter::grey);
    drawCounter(icon, {6.5, 9.5});
}

void drawRaiseIcon(IconPainter& icon) {
    icon.polygon({{10, 2}, {17, 10}, {12.5, 10}, {12.5, 17.5}, {7.5, 17.5}, {7.5, 10}, {3, 10}}, IconPainter::blue);
}

void drawLowerIcon(IconPainter& icon) {
    // Mirrors drawRaiseIcon: each y is 20 minus the one there, so the tip at 2 moves to 18 and the
    // shaft's end at 17.5 to 2.5. Change both together.
    icon.polygon({{10, 18}, {17, 10}, {12.5, 10}, {12.5, 2.5}, {7.5, 2.5}, {7.5, 10}, {3, 10}}, IconPainter::blue);
}

void drawFindNextIcon(IconPainter& icon) {
    drawMagnifierIcon(icon);
    icon.arrow({1, 16.5}, {11, 16.5}, IconPainter::red);
}

}  // namespace

std::span<const CommandRow<EditorCommand>> editorCommandRows() {
    // The span stays valid for the whole run, because the rows have static storage.
    return rows;
}

EditorMenu editorMenuBar() {
    return {
        {"&File", {New, Open, Save, SaveAs, SaveAll, separator, Print, FixIndexing, separator, Exit}},
        {"&Components", {ChangeName, UpdateValues, UpdateUnitValue, UpdateStrength, UpdateUnitStrength}},
        {"&Data", editorDataMenu()},
        {"&Help", {HelpContents, About}},
    };
}

EditorMenu editorDataMenu() {
    return {Add, Edit, separator, Delete, Copy, Paste, Raise, Lower, Find, FindNext};
}

EditorMenu editorToolbarButtons() {
    // Each command listed here has a picture in editorToolbarIcon; one added without it would get
    // a null icon.
    return {New,   Open,  Save,  separator, Add,      Edit,      Delete,      Copy,
            Paste, Raise, Lower, Find,      FindNext, separator, HelpContents};
}

QIcon editorToolbarIcon(EditorCommand command) {
    static const std::map<EditorCommand, void (*)(IconPainter&)> pictures = {
        {New, drawNewIcon},           {Open, drawOpenIcon},     {Save, drawSaveIcon},      {Add, drawAddIcon},
        {Edit, drawEditIcon},         {Delete, drawDeleteIcon}, {Copy, drawCopyIcon},      {Paste, drawPasteIcon},
        {Raise, drawRaiseIcon},       {Lower, drawLowerIcon},   {Find, drawMagnifierIcon}, {FindNext, drawFindNextIcon},
        {HelpContents, drawHelpIcon},
    };
    const auto picture = pictures.find(command);
    // EditorFrame asks for each row, so commands without a button, such as SaveAs and Print, come
    // here as well.
    return picture != pictures.end() ? IconPainter::makeIcon(picture->second) : QIcon();
}

}  // namespace dunmarch
