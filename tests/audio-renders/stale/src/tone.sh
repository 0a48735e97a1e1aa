# A tone, changed since it was rendered.
peak=-6
