#pragma once
// The window benchmark's preview figures: with two rows of 1 Mi units of
// coloured words in the preview, a sideways scroll, a resize of the window
// and a click into the preview, each until its final picture shows.
#include <string>

// The rows' group, as --only= takes it.
inline constexpr const char* PreviewGroup = "Preview";

// True for the child of one of the preview's rows.
bool IsPreviewChild(const std::string& name);
// Runs that child and prints its figures on one line.
int PreviewChild(const std::string& name, bool trace, int argc, char** argv);
// Runs every preview child and prints their figures; trace is handed on.
void PrintPreviewFigures(bool trace, int argc, char** argv);
