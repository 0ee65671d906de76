-- Guarded blocks driving a resolved bus, disconnection and block ports.
library ieee;
use ieee.std_logic_1164.all;

entity gbus is
  port (clk : in std_logic; sel : in std_logic_vector(1 downto 0); d0, d1 : in std_logic_vector(3 downto 0);
        q : out std_logic_vector(3 downto 0));
end;

architecture rtl of gbus is
  signal bus_s : std_logic_vector(3 downto 0) bus;
  disconnect bus_s : std_logic_vector after 1 ns;
  signal reg : std_logic_vector(3 downto 0) register;
begin
  b0 : block (sel = "01")
  begin
    bus_s <= guarded d0;
  end block;
  b1 : block (sel = "10") is
  begin
    bus_s <= guarded d1 after 2 ns;
  end block b1;
  latch : block (clk = '1' and not clk'stable)
  begin
    reg <= guarded bus_s;
  end block;
  sub : block
    port (i : in std_logic_vector(3 downto 0); o : out std_logic_vector(3 downto 0));
    port map (i => reg, o => q);
    constant INV : boolean := false;
  begin
    o <= not i when INV else i;
  end block sub;
end;
