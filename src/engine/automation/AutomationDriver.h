#pragma once
// Drives a running director the way a person would, without a mouse: taps
// and drags at a node's centre, typing into an edit box, waiting game time,
// screenshots and dumps of the node tree. Used in-process by tests and by the
// app for --script. Each call runs the frames it needs; a failure (no such
// node, no renderer that can take pictures) prints a console line and returns false.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Geometry.h"

namespace engine {

class Director;
class Node;
class Renderer;

class AutomationDriver {
 public:
  AutomationDriver(Director& director, Renderer& renderer) : director_(director), renderer_(renderer) {}

  // Press and release at the centre of the visible node at `path`.
  bool tap(const std::string& path);
  // Press at the centre, move by (dx, dy) design points over a few frames, release.
  bool drag(const std::string& path, float dx, float dy);
  // Taps the text box at `path` for focus, clears it and types `text`.
  bool type(const std::string& path, const std::string& text);
  // True when the node at `path` exists and is visible (quietly: no console line).
  bool shows(const std::string& path) const;
  // Lets `seconds` of game time pass, frame by frame.
  void wait(double seconds);
  // Draws the current frame and writes it as a PNG.
  bool screenshot(const std::string& file);
  // Writes the running scene's tree (see TreeDump.h) to `file`.
  bool dump(const std::string& file);
  nlohmann::json tree() const;
  void quit();

  // One frame: the director steps one frame interval, and a changed screen is drawn.
  void frame();
  // Draws the current frame even when nothing changed.
  void redraw();

 private:
  // The visible node at `path`; nullptr (and a console line) when there is none.
  Node* visibleNode(const std::string& path, const char* step) const;
  // Runs frames until the queued input has been delivered.
  void settle();

  Director& director_;
  Renderer& renderer_;
};

// The design-space centre of `node`.
Vec2 worldCentre(const Node& node);

}  // namespace engine
