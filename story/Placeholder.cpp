// Replaced by the story runtime.
