entity leaf is
  port (a : in bit; y : out bit);
end entity;

architecture rtl of leaf is
begin
  y <= not a;
end architecture;
