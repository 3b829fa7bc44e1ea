"""The drawing kit: what the drawing scripts under assets/ import."""
