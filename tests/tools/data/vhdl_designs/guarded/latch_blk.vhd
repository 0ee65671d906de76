library ieee;
use ieee.std_logic_1164.all;

entity bus_latch is
  generic (W : positive := 8);
  port (
    le, oe : in std_logic;
    d      : in std_logic_vector(W - 1 downto 0);
    q      : out std_logic_vector(W - 1 downto 0);
    bus_o  : out std_logic_vector(W - 1 downto 0)
  );
end bus_latch;

architecture dataflow of bus_latch is
  signal held : std_logic_vector(W - 1 downto 0);
  signal common : std_logic_vector(W - 1 downto 0) bus;
  disconnect common : std_logic_vector after 0 ns;
begin
  latch : block (le = '1')
  begin
    held <= guarded d;
  end block latch;

  drive : block (oe = '1')
    port (i : in std_logic_vector(W - 1 downto 0); o : out std_logic_vector(W - 1 downto 0));
    port map (i => held, o => common);
  begin
    o <= guarded i;
  end block drive;

  q <= held;
  bus_o <= common;
end dataflow;
