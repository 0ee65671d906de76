m8_defines.v
m8_alu.v
m8_regs.v
m8_ram.v
m8_decode.v
m8_pc.v
m8_rom.v
m8_core.v
