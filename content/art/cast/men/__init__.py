"""The ten men."""
