/* The compressed web export, placed in read-only data by the assembler. */
  .section .rodata
  .global tw_asset_blob
  .type tw_asset_blob, @object
  .balign 16
tw_asset_blob:
  .incbin "assets.bin"
  .byte 0
  .size tw_asset_blob, . - tw_asset_blob
  .section .note.GNU-stack,"",@progbits
