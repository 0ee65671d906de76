library ieee;
use ieee.std_logic_1164.all;

entity conv_top is
  generic (WIDE : positive := 64; NARROW : positive := 16);
  port (clk, load : in std_logic; d : in std_logic_vector(WIDE - 1 downto 0);
        q_le, q_be : out std_logic_vector(NARROW - 1 downto 0); l_le, l_be : out std_logic);
end entity;

architecture rtl of conv_top is
begin
  assert WIDE >= NARROW
    report "conv_top: WIDE=" & integer'image(WIDE) & " below NARROW=" & integer'image(NARROW)
    severity failure;

  u_le : entity work.bus_width_conv
    generic map (IN_WIDTH => WIDE, OUT_WIDTH => NARROW, LABEL_STR => "le")
    port map (clk => clk, load => load, din => d, dout => q_le, last => l_le);
  u_be : entity work.bus_width_conv
    generic map (IN_WIDTH => WIDE, OUT_WIDTH => NARROW, BIG_END => true, LABEL_STR => "be")
    port map (clk => clk, load => load, din => d, dout => q_be, last => l_be);
end architecture;
