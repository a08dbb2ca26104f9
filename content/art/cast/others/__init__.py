"""People who write but are not contacts."""
