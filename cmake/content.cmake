# The target `content` packs content/ into the folder "content" beside the programs.
