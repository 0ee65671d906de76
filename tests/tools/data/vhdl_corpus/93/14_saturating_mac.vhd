-- A signed multiply-accumulate with saturation and mixed conversions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mac_sat is
  generic (A_W : natural := 12; B_W : natural := 10; ACC_W : natural := 24; OUT_W : natural := 16);
  port (
    clk, rst : in std_logic;
    en       : in std_logic;
    a        : in std_logic_vector(A_W - 1 downto 0);
    b        : in std_logic_vector(B_W - 1 downto 0);
    shift    : in unsigned(2 downto 0);
    y        : out std_logic_vector(OUT_W - 1 downto 0);
    ovf      : out std_logic;
    idx      : out integer range 0 to 255
  );
end entity mac_sat;

architecture rtl of mac_sat is
  signal acc : signed(ACC_W - 1 downto 0);
  signal prod : signed(A_W + B_W - 1 downto 0);
  constant MAXV : signed(OUT_W - 1 downto 0) := to_signed(2 ** (OUT_W - 1) - 1, OUT_W);
  constant MINV : signed(OUT_W - 1 downto 0) := to_signed(-(2 ** (OUT_W - 1)), OUT_W);
begin
  prod <= signed(a) * signed(b);

  process (clk)
    variable shifted : signed(ACC_W - 1 downto 0);
    variable u : unsigned(7 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        acc <= (others => '0');
        ovf <= '0';
      elsif en = '1' then
        acc <= acc + resize(prod, ACC_W);
        shifted := shift_right(acc, to_integer(shift));
        if shifted > resize(MAXV, ACC_W) then
          y <= std_logic_vector(MAXV);
          ovf <= '1';
        elsif shifted < resize(MINV, ACC_W) then
          y <= std_logic_vector(MINV);
          ovf <= '1';
        else
          y <= std_logic_vector(shifted(OUT_W - 1 downto 0));
          ovf <= '0';
        end if;
        u := unsigned(a(7 downto 0)) + unsigned(b(7 downto 0)) + 1;
        u := u rol 1;
        u := u sll 2;
        idx <= to_integer(u);
        if unsigned(a) = 0 or signed(b) = -1 then
          acc <= to_signed(-5, ACC_W) + to_signed(integer'(3), ACC_W);
        end if;
        if abs(signed(a)) > 100 then
          acc <= -acc;
        end if;
        acc(3 downto 0) <= signed(std_logic_vector(to_unsigned(9, 4)));
      end if;
    end if;
  end process;
end architecture rtl;
