
rem -- Tarvo batchfile --

SET SST_SCREENREFRESH=60
SET SST_SWAP_EN_WAIT_ON_VSYNC=0
SET SST_VIDEO_24BPP=1
SET SST_GAMMA=1.3
SET FX_GLIDE_NO_SPLASH=1
SET FX_GLIDE_SWAPINTERVAL=0
SET SST_TEXMAP_DISABLE=1
SET SST_GRXCLK=53

"@GAMES@/hex'en 2%%/glh2" -game "it's 100%" -width 640 -height 480 -heapsize 16384 -nosound -nocdaudio -nojoy %1 %2 %3 %4 %5 %6 %7 %8 %9 +exec Tarvo.cfg
