library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity alu_top is
  generic (W : positive := 16);
  port (
    clk  : in  std_logic;
    rst  : in  std_logic;
    op   : in  std_logic_vector(3 downto 0);
    a, b : in  std_logic_vector(W - 1 downto 0);
    acc  : out std_logic_vector(W - 1 downto 0);
    z    : out std_logic
  );
end entity;

architecture rtl of alu_top is
  signal y : std_logic_vector(W - 1 downto 0);
  signal r : unsigned(W - 1 downto 0);
begin
  u_alu : entity work.alu
    generic map (WIDTH => W, SATURATE => true)
    port map (op => op, a => a, b => b, y => y, zero => z);

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= (others => '0');
      else
        r <= r + resize(unsigned(y(W / 2 - 1 downto 0)), r'length);
      end if;
    end if;
  end process;
  acc <= std_logic_vector(r);
end architecture;
