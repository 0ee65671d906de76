-- A VHDL entity that the Verilog top instantiates.
entity leaf is
  port (a, b : in bit; y : out bit);
end entity;

architecture rtl of leaf is
begin
  y <= a xor b;
end architecture;
