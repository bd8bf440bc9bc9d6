#pragma once

// Stands in for the layer's default handling and a frame's deletion
// (framework/window_defaults.h) in tests that watch them: each call does what
// the real one does and is reported to the observer installed, if any.

#include <functional>

class CMessage;
class CWindow;

// Reports every default handling of a create, size or left-press message
// before it is done. An empty function removes the observer.
void ObserveDefaultHandling(std::function<void(CWindow& window, const CMessage& message)> observer);

// Reports every frame object that the layer deletes, once it is gone.
void ObserveFrameDeletion(std::function<void(const void* frame)> observer);

// The result of the default create handling: 0 (creation goes on) unless a
// test asks for -1, which aborts the creation. Tells a create handler that
// passes the default's result on from one that makes up its own.
void SetDefaultCreateResult(int result);
