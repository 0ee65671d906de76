library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vec_pkg.all;

entity merger is
  port (
    din  : in  slv_array_t;
    nums : in  uns_array_t;
    dout : out std_logic_vector;
    sum  : out unsigned
  );
end entity;

architecture rtl of merger is
begin
  dout <= or_reduce_all(din);
  sum <= resize(sum_all(nums), sum'length);
end architecture;
