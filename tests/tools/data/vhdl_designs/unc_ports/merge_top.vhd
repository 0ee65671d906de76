library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vec_pkg.all;

entity merge_top is
  generic (CH : positive := 3; W : positive := 8);
  port (
    a, b, c : in  std_logic_vector(W - 1 downto 0);
    y       : out std_logic_vector(W - 1 downto 0);
    s       : out std_logic_vector(W + 1 downto 0)
  );
end entity;

architecture rtl of merge_top is
  signal arr  : slv_array_t(0 to CH - 1)(W - 1 downto 0);
  signal nums : uns_array_t(0 to CH - 1)(W - 1 downto 0);
  signal sum  : unsigned(W + 1 downto 0);
begin
  arr <= (a, b, c);
  g : for i in 0 to CH - 1 generate
    nums(i) <= unsigned(arr(i));
  end generate;
  u : entity work.merger port map (din => arr, nums => nums, dout => y, sum => sum);
  s <= std_logic_vector(sum);
end architecture;
