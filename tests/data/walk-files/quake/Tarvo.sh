#!/bin/sh
# -- Tarvo shell script --
export SST_SCREENREFRESH='60'
export SST_SWAP_EN_WAIT_ON_VSYNC='0'
export SST_VIDEO_24BPP='1'
export SST_GAMMA='1.3'
export FX_GLIDE_NO_SPLASH='1'
export FX_GLIDE_SWAPINTERVAL='0'
export SST_TEXMAP_DISABLE='1'
export SST_GRXCLK='53'
cd '@GAMES@/quake/' || exit
exec '@GAMES@/quake/glquake' '-width' '640' '-height' '480' '-heapsize' '16384' '-nosound' '-nocdaudio' '-nojoy' '+exec' 'Tarvo.cfg' "$@"
