"""The ten women."""
